#include "settings/settings_text.h"

#include <algorithm>

#include "core/trim_blanks.h"

namespace vortane {
namespace {

// The line up to its end, without the carriage return of a file written on Windows.
std::string_view LineAt(std::string_view text, std::size_t start, std::size_t end) {
  std::string_view line = text.substr(start, end - start);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace

std::optional<SettingsText> SettingsText::Parse(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
  SettingsText settings;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    if (!settings.TakeLine(TrimBlanks(LineAt(text, start, end)))) return std::nullopt;
    start = end + 1;
  }
  return settings;
}

bool SettingsText::TakeLine(std::string_view line) {
  if (line.empty() || line.front() == ';' || line.front() == '#') return true;
  if (line.front() == '[') {
    if (line.size() < 3 || line.back() != ']') return false;
    groups_.push_back({std::string(line.substr(1, line.size() - 2)), {}});
    return true;
  }
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return false;
  const std::string_view key = TrimBlanks(line.substr(0, equals));
  if (key.empty()) return false;
  if (groups_.empty()) groups_.push_back({});
  groups_.back().entries.push_back(
      {std::string(key), std::string(TrimBlanks(line.substr(equals + 1)))});
  return true;
}

template <typename Self>
auto* SettingsText::FindEntry(Self& self, std::string_view group, std::string_view key) {
  using EntryPointer = decltype(&self.groups_.front().entries.front());
  for (auto named = self.groups_.rbegin(); named != self.groups_.rend(); ++named) {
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
    entry->value = value;
    return;
  }
  const auto named = std::find_if(groups_.rbegin(), groups_.rend(),
                                  [group](const Group& each) { return each.name == group; });
  Group& home =
      named != groups_.rend() ? *named : groups_.emplace_back(Group{std::string(group), {}});
  home.entries.push_back({std::string(key), std::string(value)});
}

std::string SettingsText::Text() const {
  std::string text;
  for (const Group& group : groups_) {
    if (!group.name.empty()) text += "[" + group.name + "]\n";
    for (const Entry& entry : group.entries) text += entry.key + "=" + entry.value + "\n";
  }
  return text;
}

}  // namespace vortane
