#pragma once

// A result depends on the code that made it: the generator's source file and, through its includes, each
// header and the source files that go with it. The base and platform layers are taken to be stable.

#include <map>
#include <string>
#include <string_view>

namespace vanteris::bake {

// For each source file of the baker, by its path in the project, the digest of all that it depends on.
using CodeDigests = std::map<std::string, std::string, std::less<>>;

CodeDigests DigestCode(const std::string& projectFolder);

std::string CodeDigestsText(const CodeDigests& digests);
CodeDigests ParseCodeDigests(std::string_view text);

}  // namespace vanteris::bake
