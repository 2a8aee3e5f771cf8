/*
 * Derives and checks salted password hashes. HashPassword draws a fresh salt and PasswordMatches
 * reuses the stored one; both turn the text into UTF-8 bytes and pass them to Pbkdf2Sha256. That
 * function chains HmacSha256 calls, each of which rests on Sha256, which feeds 64-byte blocks to
 * Compress. The functions share no mutable state.
 */
#include "platform/sandbox/SandboxPasswordHash.h"

#include <cstring>
#include <random>

namespace {

// One word for each round of Compress. Changing an entry changes the digests, so stored hashes
// would stop matching.
constexpr std::uint32_t K[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// Used for new hashes only. PasswordMatches takes the count from the stored record, so changing
// this leaves older records usable.
constexpr int Iterations = 4096;

// n must lie between 1 and 31: with 0 the left shift would be by the full 32 bits, which is
// undefined.
std::uint32_t Rotr(std::uint32_t x, int n) {
    return (x >> n) | (x << (32 - n));
}

// Folds one 64-byte block into the running state, so blocks must arrive in message order.
void Compress(std::uint32_t state[8], const std::uint8_t block[64]) {
    std::uint32_t w[64];
    // Bytes are read most significant first: 01 02 03 04 gives 0x01020304.
    for (int i = 0; i < 16; ++i)
        w[i] = std::uint32_t(block[i * 4]) << 24 | std::uint32_t(block[i * 4 + 1]) << 16 |
               std::uint32_t(block[i * 4 + 2]) << 8 | block[i * 4 + 3];
    for (int i = 16; i < 64; ++i) {
        const std::uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4],
                  f = state[5], g = state[6], h = state[7];
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t t1 =
            h + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) + K[i] + w[i];
        const std::uint32_t t2 =
            (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        // Each variable takes its neighbour's old value, so the moves must run from h down to a.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
}

// Keys over 64 bytes are replaced by their 32-byte digest; shorter ones are padded with zeros to
// 64.
TSha256Digest HmacSha256(const TBytes& key, const std::uint8_t* data, std::size_t size) {
    std::uint8_t block[64] = {};
    if (key.size() > 64) {
        const TSha256Digest digest = Sha256(key.data(), key.size());
        std::memcpy(block, digest.data(), digest.size());
    } else if (!key.empty()) {
        std::memcpy(block, key.data(), key.size());
    }
    TBytes inner(64 + size), outer(64 + 32);
    for (int i = 0; i < 64; ++i) {
        inner[i] = block[i] ^ 0x36;
        outer[i] = block[i] ^ 0x5c;
    }
    // With size 0 data may be null, which memcpy must not be given.
    if (size > 0)
        std::memcpy(inner.data() + 64, data, size);
    const TSha256Digest innerDigest = Sha256(inner.data(), inner.size());
    std::memcpy(outer.data() + 64, innerDigest.data(), 32);
    return Sha256(outer.data(), outer.size());
}

TBytes Utf8Bytes(std::u16string_view text) {
    const std::string utf8 = TextToUtf8(text);
    return TBytes(utf8.begin(), utf8.end());
}

} // namespace

TSha256Digest Sha256(const std::uint8_t* data, std::size_t size) {
    std::uint32_t state[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                              0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::size_t full = size / 64;
    for (std::size_t i = 0; i < full; ++i)
        Compress(state, data + i * 64);
    std::uint8_t tail[128] = {};
    const std::size_t rest = size % 64;
    if (rest > 0)
        std::memcpy(tail, data + full * 64, rest);
    tail[rest] = 0x80;
    // The 0x80 byte and the 8-byte length need 9 bytes after the rest: 55 left over still fits one
    // block, 56 needs two.
    const std::size_t tailSize = rest < 56 ? 64 : 128;
    // The length is counted in bits and stored big-endian at the very end: 3 bytes give 24, so the
    // last byte is 0x18.
    const std::uint64_t bits = static_cast<std::uint64_t>(size) * 8;
    for (int i = 0; i < 8; ++i)
        tail[tailSize - 1 - i] = static_cast<std::uint8_t>(bits >> (i * 8));
    for (std::size_t i = 0; i < tailSize; i += 64)
        Compress(state, tail + i);
    TSha256Digest digest;
    for (int i = 0; i < 8; ++i)
        for (int k = 0; k < 4; ++k)
            digest[i * 4 + k] = static_cast<std::uint8_t>(state[i] >> (24 - k * 8));
    return digest;
}

TBytes Pbkdf2Sha256(const TBytes& password, const TBytes& salt, int iterations) {
    TBytes first = salt;
    first.insert(first.end(), {0, 0, 0, 1}); // one block of 32 bytes is all we take
    TSha256Digest u = HmacSha256(password, first.data(), first.size());
    TSha256Digest result = u;
    // The HMAC above is the first iteration, so the loop starts at 1. Each round hashes the
    // previous output and XORs it into the result.
    for (int i = 1; i < iterations; ++i) {
        u = HmacSha256(password, u.data(), u.size());
        for (std::size_t k = 0; k < result.size(); ++k)
            result[k] ^= u[k];
    }
    return TBytes(result.begin(), result.end());
}

TPasswordHash HashPassword(std::u16string_view password) {
    std::random_device random;
    TPasswordHash stored;
    stored.Salt.resize(16);
    for (auto& byte : stored.Salt)
        byte = static_cast<std::uint8_t>(random());
    stored.Iterations = Iterations;
    stored.Hash = Pbkdf2Sha256(Utf8Bytes(password), stored.Salt, Iterations);
    return stored;
}

bool PasswordMatches(std::u16string_view password, const TPasswordHash& stored) {
    const TBytes hash = Pbkdf2Sha256(Utf8Bytes(password), stored.Salt, stored.Iterations);
    // Also keeps the loop below from reading past a shorter stored hash.
    if (hash.size() != stored.Hash.size())
        return false;
    // Gathers differing bits over the whole length instead of leaving at the first mismatch.
    std::uint8_t difference = 0;
    for (std::size_t i = 0; i < hash.size(); ++i)
        difference |= hash[i] ^ stored.Hash[i];
    return difference == 0;
}
