/*
 * Parses a settings text into lines kept byte for byte, with an index of sections and entries that
 * point into them by line number. Parse fills both through TakeLine, Find reads the index alone,
 * and Text joins the lines again. Set changes a line and its index entry together, so that Find
 * and Text agree afterwards. Line numbers must stay right through each insertion, which InsertLine
 * sees to.
 */
#include "settings/settings_text.h"

#include <algorithm>

#include "core/trim_blanks.h"

namespace vortane {
namespace {

// What a line says, without its end and the carriage return of a file written on Windows.
std::string_view Meaning(std::string_view line) {
  // The order matters: the carriage return is last only once the newline is gone.
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return TrimBlanks(line);
}

// The end a line had, so that a rewritten line ends as its neighbours do.
std::string_view Ending(std::string_view line) {
  if (line.ends_with("\r\n")) return "\r\n";
  return line.ends_with('\n') ? "\n" : "";
}

std::string EntryLine(std::string_view key, std::string_view value, std::string_view ending) {
  std::string line(key);
  line.append("=").append(value).append(ending);
  return line;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string HeaderLine(std::string_view group) {
  std::string line = "[";
  line.append(group).append("]\n");
  return line;
}

}  // namespace

std::optional<SettingsText> SettingsText::Parse(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
  SettingsText settings;
  if (text.starts_with(kByteOrderMark)) {
    settings.mark_ = kByteOrderMark;
    text.remove_prefix(kByteOrderMark.size());
  }
  std::size_t start = 0;
  while (start < text.size()) {
    // Without a further newline find gives npos, which min turns into the last index: in
    // "a=1\nb=2" the lines end at 4 and then at 7, the size.
    const std::size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
    const std::string_view line = text.substr(start, end - start);
    // Called before the line is stored, so the current size is the index it will get.
    if (!settings.TakeLine(Meaning(line), settings.lines_.size())) return std::nullopt;
    settings.lines_.emplace_back(line);
    start = end;
  }
  return settings;
}

bool SettingsText::TakeLine(std::string_view line, std::size_t index) {
  if (line.empty() || line.front() == ';' || line.front() == '#') return true;
  if (line.front() == '[') {
    // "[]" is refused, so in a parsed text only entries ahead of the first header have a section
    // without a name.
    if (line.size() < 3 || line.back() != ']') return false;
    sections_.push_back({std::string(line.substr(1, line.size() - 2)), index, {}});
    return true;
  }
  // Only the first '=' divides: "a=b=c" is key "a" with value "b=c".
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return false;
  const std::string_view key = TrimBlanks(line.substr(0, equals));
  if (key.empty()) return false;
  if (sections_.empty()) sections_.push_back({{}, index, {}});
  sections_.back().last_line = index;
  sections_.back().entries.push_back(
      {std::string(key), std::string(TrimBlanks(line.substr(equals + 1))), index});
  return true;
}

// Searches from the end, so the last duplicate wins, and goes on to earlier sections of the same
// name when a later one lacks the key. The typed null gives both returns one type, const or not.
template <typename Self>
auto* SettingsText::FindEntry(Self& self, std::string_view group, std::string_view key) {
  using EntryPointer = decltype(&self.sections_.front().entries.front());
  for (auto named = self.sections_.rbegin(); named != self.sections_.rend(); ++named) {
    if (named->name != group) continue;
    const auto entry = std::find_if(named->entries.rbegin(), named->entries.rend(),
                                    [key](const Entry& each) { return each.key == key; });
    if (entry != named->entries.rend()) return &*entry;
  }
  return EntryPointer{nullptr};
}

const std::string* SettingsText::Find(std::string_view group, std::string_view key) const {
  const Entry* entry = FindEntry(*this, group, key);
  return entry == nullptr ? nullptr : &entry->value;
}

void SettingsText::Set(std::string_view group, std::string_view key, std::string_view value) {
  if (Entry* entry = FindEntry(*this, group, key)) {
    std::string& line = lines_[entry->line];
    // Ending returns views of literals, not of the line, so the line may be overwritten; blanks
    // around the old key and value go.
    line = EntryLine(key, value, Ending(line));
    entry->value = value;
    return;
  }
  auto named = std::find_if(sections_.rbegin(), sections_.rend(),
                            [group](const Section& each) { return each.name == group; });
  if (named == sections_.rend()) {
    EndLastLine();
    lines_.push_back(HeaderLine(group));
    sections_.push_back({std::string(group), lines_.size() - 1, {}});
    // push_back may move the sections, so the iterator is taken anew.
    named = sections_.rbegin();
  }
  Section& home = *named;
  const std::size_t after = home.last_line;
  const std::string ending(Ending(lines_[after]));
  // Only the text's last line can lack an end, so the line ended here is the one at after.
  if (ending.empty()) EndLastLine();
  InsertLine(after + 1, EntryLine(key, value, ending.empty() ? "\n" : ending));
  // InsertLine moves only numbers from after + 1 on, so this section's last line is set by hand,
  // and the new entry is added afterwards lest it be shifted too.
  home.last_line = after + 1;
  home.entries.push_back({std::string(key), std::string(value), after + 1});
}

// Inserting at 2 in "[a]", "x=1", "[b]" moves the header of b from 2 to 3 and leaves x at 1.
void SettingsText::InsertLine(std::size_t index, std::string line) {
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index), std::move(line));
  for (Section& section : sections_) {
    if (section.last_line >= index) ++section.last_line;
    for (Entry& entry : section.entries) {
      if (entry.line >= index) ++entry.line;
    }
  }
}

// A text whose last line has no end gets one before a line is put after it.
void SettingsText::EndLastLine() {
  if (!lines_.empty() && !lines_.back().ends_with('\n')) lines_.back() += '\n';
}

std::string SettingsText::Text() const {
  std::string text = mark_;
  for (const std::string& line : lines_) text += line;
  return text;
}

}  // namespace vortane
