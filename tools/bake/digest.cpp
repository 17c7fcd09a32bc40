/*
 * Hashes the content with GLib's SHA-256 and keeps the first 32 of the 64 hexadecimal digits, or
 * 128 bits.
 */
#include "bake/digest.h"

#include <glib.h>

#include <memory>

#include "base/bytes.h"

namespace vanteris::bake {

std::string Digest(std::string_view content) {
    const std::unique_ptr<char, decltype(&g_free)> digits(
        g_compute_checksum_for_data(G_CHECKSUM_SHA256, AsBytes(content).data(), content.size()), g_free);
    return {digits.get(), 32};
}

}  // namespace vanteris::bake
