#pragma once

// A password is stretched into a signing key. The host keeps the public half, and has each login sign a fresh
// nonce, so neither the password nor anything that could be replayed ever travels or is stored.

#include <string>
#include <string_view>

namespace vanteris::zelm {

// Unpredictable and printable: a salt, a nonce or a password.
std::string RandomToken();

struct Proof {
    std::string publicKey;
    std::string signature;
};

// Slow on purpose. The same password, salt and god, in any case, give the same key.
Proof Prove(std::string_view password, std::string_view salt, std::string_view god, std::string_view nonce);
bool Verify(const Proof& proof, std::string_view nonce);

}  // namespace vanteris::zelm
