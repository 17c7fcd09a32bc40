/*
 * Derives an Ed25519 key pair from a password, signs a nonce with it and checks such signatures,
 * through libsodium. In Prove, salt and god give a fixed-size salt, that and the password give a
 * seed, and the seed alone decides the key pair. Verify needs just the proof and the same nonce.
 */
#include "zelm/password.h"

#include <sodium.h>

#include <array>
#include <cstdlib>

#include "base/bytes.h"
#include "base/text.h"

namespace vanteris::zelm {
namespace {

template <std::size_t Size>
using Block = std::array<std::uint8_t, Size>;

// It fails only on a system without a source of randomness, where nothing here would be safe.
void StartSodium() {
    if (sodium_init() < 0) std::abort();
}

}  // namespace

std::string RandomToken() {
    StartSodium();
    Block<16> random;
    randombytes_buf(random.data(), random.size());
    // Two digits a byte and a terminating zero: 16 bytes need 33 characters and give a token of
    // 32.
    std::array<char, 2 * random.size() + 1> hex;
    return sodium_bin2hex(hex.data(), hex.size(), random.data(), random.size());
}

Proof Prove(std::string_view password, std::string_view salt, std::string_view god, std::string_view nonce) {
    StartSodium();
    const std::string seasoning = std::string(salt) + ToUpper(god);
    // The password hash takes a salt of exactly this size, so the seasoning, whatever its length,
    // is hashed to fit.
    Block<crypto_pwhash_SALTBYTES> ownSalt;
    crypto_generichash(ownSalt.data(), ownSalt.size(), AsBytes(seasoning).data(), seasoning.size(), nullptr,
                       0);

    Block<crypto_sign_SEEDBYTES> seed;
    // This fails when the memory it needs cannot be had. The empty proof then fails the size
    // checks in Verify.
    if (crypto_pwhash(seed.data(), seed.size(), password.data(), password.size(), ownSalt.data(),
                      crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                      crypto_pwhash_ALG_ARGON2ID13) != 0) {
        return {};
    }
    Block<crypto_sign_PUBLICKEYBYTES> publicKey;
    Block<crypto_sign_SECRETKEYBYTES> secretKey;
    Block<crypto_sign_BYTES> signature;
    crypto_sign_seed_keypair(publicKey.data(), secretKey.data(), seed.data());
    crypto_sign_detached(signature.data(), nullptr, AsBytes(nonce).data(), nonce.size(), secretKey.data());
    // Unlike a plain memset, this is not optimised away.
    sodium_memzero(seed.data(), seed.size());
    sodium_memzero(secretKey.data(), secretKey.size());
    return {std::string(AsText(publicKey)), std::string(AsText(signature))};
}

bool Verify(const Proof& proof, std::string_view nonce) {
    StartSodium();
    // Sizes come first, because libsodium reads that many bytes whatever the strings hold.
    return proof.publicKey.size() == crypto_sign_PUBLICKEYBYTES &&
           proof.signature.size() == crypto_sign_BYTES &&
           crypto_sign_verify_detached(AsBytes(proof.signature).data(), AsBytes(nonce).data(), nonce.size(),
                                       AsBytes(proof.publicKey).data()) == 0;
}

}  // namespace vanteris::zelm
