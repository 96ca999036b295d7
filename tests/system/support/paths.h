#pragma once
// Where the built programs are, as Windows paths under Wine.
#include <string>

namespace zantu::systest {

// The Windows tree's build folder (Z:\... under Wine).
std::wstring BuildDir();
std::wstring InstallerPath();                        // build\win\ZantuSetup.exe
std::wstring FixturePath(const std::wstring& name);  // build\win\fixtures\<name>
// A fresh, empty folder of its own for one test, below the build folder.
std::wstring MakeScratchDir(const std::wstring& name);
// A fresh, empty folder at that path (its parent must exist); DeleteFolder
// removes it with what it holds.
std::wstring MakeFreshDir(const std::wstring& folder);
void DeleteFolder(const std::wstring& folder);

bool FileExists(const std::wstring& path);
std::string ReadFileBytes(const std::wstring& path);
bool WriteFileBytes(const std::wstring& path, const std::string& bytes);

}  // namespace zantu::systest
