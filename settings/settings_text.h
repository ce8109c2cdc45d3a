#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vortane {

// The text of a settings file: "[group]" lines, each followed by its "key=value" lines, with
// blanks around keys and values ignored and lines starting with ';' or '#' taken as comments.
// The text keeps every line as it came, so that a file shared with other programs or edited by
// hand keeps all that is not the game's own, byte for byte; a UTF-8 byte-order mark that some
// editors put before the first line is kept too, and is no part of that line.
class SettingsText {
 public:
  // The groups and entries of a text, or nothing when the text is damaged: a line that is none
  // of the above, or a NUL byte anywhere. A damaged text is never read in part.
  static std::optional<SettingsText> Parse(std::string_view text);

  // The value of the key in the group, the last one where a text holds it twice.
  const std::string* Find(std::string_view group, std::string_view key) const;
  // Rewrites the line of the entry that Find reads, or adds the key after the last entry of its
  // group, and the group at the end of the text. Every other line keeps its bytes.
  void Set(std::string_view group, std::string_view key, std::string_view value);
  // The lines as they came, with the ones Set changed or added.
  std::string Text() const;

 private:
  struct Entry {
    std::string key;
    std::string value;
    std::size_t line;
  };
  // One "[group]" line and what follows it up to the next. Entries before the first "[group]"
  // line belong to a section with no name.
  struct Section {
    std::string name;
    // The header's line or the last entry's: where a new entry of the group goes after.
    std::size_t last_line;
    std::vector<Entry> entries;
  };

  bool TakeLine(std::string_view line, std::size_t index);
  void InsertLine(std::size_t index, std::string line);
  void EndLastLine();
  // The entry that Find reads, for either a settings text or a const one.
  template <typename Self>
  static auto* FindEntry(Self& self, std::string_view group, std::string_view key);

  // The byte-order mark the text began with, or nothing.
  std::string mark_;
  std::vector<std::string> lines_;
  std::vector<Section> sections_;
};

}  // namespace vortane
