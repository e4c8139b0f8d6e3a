#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

// The SHA-256 digest of `bytes` as 64 lower-case hexadecimal digits: the
// fingerprint by which an export knows the file it came from.
std::string sha256_hex(std::span<const std::uint8_t> bytes);

}  // namespace platform
