#pragma once

#include <QString>
#include <cstring>

// A text as the key of a column's index of distinct texts. Qt's own string hash falls back to SipHash
// in builds without AES instructions (the distributions' builds), and hashing every text of a long
// list that way took a tenth of the list's time. This one mixes eight bytes at a time; it is keyed
// by the hash table's random seed, so that texts chosen to collide cannot be chosen in advance.
struct TextKey {
    QString text;

    friend bool operator==(const TextKey &a, const TextKey &b) noexcept { return a.text == b.text; }

    friend size_t qHash(const TextKey &key, size_t seed) noexcept
    {
        const QChar *p = key.text.constData();
        qsizetype left = key.text.size();
        quint64 h = quint64(seed) ^ (quint64(left) * 0x9E3779B97F4A7C15ull);
        for (; left >= 4; left -= 4, p += 4) {
            quint64 word;
            std::memcpy(&word, p, sizeof word);
            h = (h ^ word) * 0xFF51AFD7ED558CCDull;
            h ^= h >> 32;
        }
        quint64 tail = 0;
        std::memcpy(&tail, p, size_t(left) * sizeof(QChar));
        h = (h ^ tail) * 0xC4CEB9FE1A85EC53ull;
        return size_t(h ^ (h >> 29));
    }
};
