#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vortane {

// The text of a settings file: "[group]" lines, each followed by its "key=value" lines, with
// blanks around keys and values ignored and lines starting with ';' or '#' taken as comments.
class SettingsText {
 public:
  // The groups and entries of a text, or nothing when the text is damaged: a line that is none
  // of the above, or a NUL byte anywhere. A damaged text is never read in part.
  static std::optional<SettingsText> Parse(std::string_view text);

  // The value of the key in the group, the last one where a text holds it twice.
  const std::string* Find(std::string_view group, std::string_view key) const;
  // Replaces the value where the key is, or adds the key at the end of its group, and the group
  // at the end of the text. Everything else stays where it was.
  void Set(std::string_view group, std::string_view key, std::string_view value);
  // One line per group and per entry, comments left out.
  std::string Text() const;

 private:
  struct Entry {
    std::string key;
    std::string value;
  };
  struct Group {
    // Entries before the first "[group]" line belong to a group with no name.
    std::string name;
    std::vector<Entry> entries;
  };

  bool TakeLine(std::string_view line);
  // The entry that Find reads, for either a settings text or a const one.
  template <typename Self>
  static auto* FindEntry(Self& self, std::string_view group, std::string_view key);

  std::vector<Group> groups_;
};

}  // namespace vortane
