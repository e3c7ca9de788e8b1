#pragma once

// Seeded damage of a file or a reply: the same seed gives the same copies, so that a failure repeats.

#include <QByteArray>

#include <random>
#include <vector>

namespace zur {

/// Copies of `whole` cut short at `count` places, nothing, the first and the last byte among them, and as many copies
/// with one to four bytes turned into other bytes.
inline std::vector<QByteArray> damaged(const QByteArray& whole, unsigned seed, int count = 40)
{
    std::vector<QByteArray> copies;
    if (whole.isEmpty())
        return copies;
    std::mt19937 random{seed};
    std::uniform_int_distribution<qsizetype> place{0, whole.size() - 1};
    copies.push_back({});
    copies.push_back(whole.left(1));
    copies.push_back(whole.left(whole.size() - 1));
    for (int i = 3; i < count; ++i)
        copies.push_back(whole.left(place(random)));
    for (int i = 0; i < count; ++i) {
        QByteArray copy = whole;
        for (int flips = std::uniform_int_distribution{1, 4}(random); flips > 0; --flips)
            copy[place(random)] = static_cast<char>(std::uniform_int_distribution{0, 255}(random));
        copies.push_back(copy);
    }
    return copies;
}

} // namespace zur
