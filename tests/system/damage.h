#pragma once

// Seeded damage of a file or a reply: the same seed gives the same copies, so that a failure repeats.

#include <QByteArray>

#include <random>
#include <vector>

namespace zur {

/// Copies of `whole` cut short at `count` places: to nothing, to its first byte, by its last byte, and elsewhere.
inline std::vector<QByteArray> cut_short(const QByteArray& whole, unsigned seed, int count = 40)
{
    std::vector<QByteArray> copies{{}, whole.left(1), whole.chopped(1)};
    std::mt19937 random{seed};
    std::uniform_int_distribution<qsizetype> place{1, whole.size() - 1};
    for (int i = 3; i < count; ++i)
        copies.push_back(whole.left(place(random)));
    return copies;
}

/// `count` copies of `whole`, each with one to four bytes turned into other bytes.
inline std::vector<QByteArray> flipped(const QByteArray& whole, unsigned seed, int count = 40)
{
    std::vector<QByteArray> copies;
    std::mt19937 random{seed};
    std::uniform_int_distribution<qsizetype> place{0, whole.size() - 1};
    for (int i = 0; i < count; ++i) {
        QByteArray copy = whole;
        for (int flips = std::uniform_int_distribution{1, 4}(random); flips > 0; --flips)
            copy[place(random)] = static_cast<char>(std::uniform_int_distribution{0, 255}(random));
        copies.push_back(copy);
    }
    return copies;
}

/// Both kinds of damage, `count` copies of each. `whole` is at least two bytes long.
inline std::vector<QByteArray> damaged(const QByteArray& whole, unsigned seed, int count = 40)
{
    std::vector<QByteArray> copies = cut_short(whole, seed, count);
    for (QByteArray& copy : flipped(whole, seed + 1, count))
        copies.push_back(std::move(copy));
    return copies;
}

} // namespace zur
