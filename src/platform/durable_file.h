// Files written so that they are whole whenever the process dies: into a draft beside them, put on the disk, and then
// renamed over the file in one step.
#pragma once

#include <filesystem>
#include <string>

namespace platform::durable {

struct Contents {
  std::string text;
  int error = 0;  // why the file could not be read, or 0
};

Contents contentsOf(const std::filesystem::path& path);
// The text of an error number, as a reason that something failed.
std::string reasonOf(int error);
// 0, or why the text could not be written: the file is written and put on the disk, but not in one step.
int writeDurably(const std::filesystem::path& path, const std::string& text);
// What the drafts of a file begin with; each is named after the process that wrote it.
std::string draftPrefix(const std::filesystem::path& path);
// 0, or why it failed. Never replaces a folder or a device.
int replace(const std::filesystem::path& path, const std::string& text);
// The first free name of that kind beside the file: "preferences.json.damaged", then "...damaged-2" and so on.
std::filesystem::path freeNameBeside(const std::filesystem::path& path, const std::string& kind);

}  // namespace platform::durable
