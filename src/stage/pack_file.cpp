/*
 * Turns a pack into bytes and back. Writer and Reader walk the same field lists and pick a form by
 * type: plain values as raw bytes, lists as a 32-bit length and their elements, other structs
 * field by field. Reading stops at the first value that does not fit, and a pack is handed out
 * once its checksum, magic number, length and contents have all been accepted.
 */
#include "stage/pack_file.h"

#include "stage/pack_check.h"

#include <bit>
#include <cstring>
#include <tuple>

// A pack file is a magic number, the fields of the pack in the order below, and a checksum. Lists lead with their
// length. The pictures and sounds that are read are parts of the file, which they keep.

namespace quillaby {
namespace {

// Numbers are copied just as they lie in memory, so the byte order of the machine is that of the
// file.
static_assert(std::endian::native == std::endian::little);

constexpr std::uint32_t magic = 0x31504c51; // "QLP1"

// Ignoring const lets one overload serve both the const objects being written and the mutable ones
// being read.
template <class T, class Wanted>
concept Is = std::is_same_v<std::remove_const_t<T>, Wanted>;

// The order within each tie is the file format. Changing it, or adding a field, makes existing
// files unreadable unless they are written anew.
auto fields(Is<Image> auto& it) {
    return std::tie(it.size, it.webp, it.bands);
}
auto fields(Is<Picture> auto& it) {
    return std::tie(it.name, it.bounds, it.image, it.maskSize, it.mask);
}
auto fields(Is<Lettering> auto& it) {
    return std::tie(it.glyphs, it.size, it.anchor);
}
auto fields(Is<Span> auto& it) {
    return std::tie(it.kind, it.shown, it.area, it.name, it.first, it.last, it.track, it.start, it.hidden, it.touch,
                    it.tint, it.tintAmount, it.text, it.follow, it.cues);
}
auto fields(Is<Label> auto& it) {
    return std::tie(it.name, it.frame);
}
auto fields(Is<Symbol> auto& it) {
    return std::tie(it.name, it.frames, it.labels, it.spans, it.rest, it.once, it.button, it.touch, it.window);
}
auto fields(Is<Sound> auto& it) {
    return std::tie(it.name, it.ogg);
}
auto fields(Is<Pack> auto& it) {
    return std::tie(it.pictures, it.letterings, it.tracks, it.symbols, it.sounds);
}

// Structs such as FrameCue qualify as well, so their memory layout is part of the format too.
template <class T>
concept Plain = std::is_trivially_copyable_v<T>;

template <class T>
concept List = requires {
    typename T::value_type;
};

struct Writer {
    Bytes file;

    void copy(const void* from, std::size_t size) {
        const auto* bytes = static_cast<const std::uint8_t*>(from);
        std::copy(bytes, bytes + size, std::back_inserter(file));
    }

    template <class T>
    void write(const T& value) {
        if constexpr (Plain<T>) {
            copy(&value, sizeof value);
        } else if constexpr (List<T>) {
            write(static_cast<std::uint32_t>(value.size()));
            for (const auto& element : value)
                write(element);
        } else {
            std::apply([this](const auto&... field) { (write(field), ...); }, fields(value));
        }
    }
};

// Consumes rest from the front. Each read returns false when the bytes run out, and the value may
// then be partly filled.
struct Reader {
    SharedBytes file;
    std::span<const std::uint8_t> rest;

    bool copy(void* to, std::size_t size) {
        if (size > rest.size())
            return false;
        // An empty list may have a null data pointer, which memcpy must not be given even for zero
        // bytes.
        if (size > 0)
            std::memcpy(to, rest.data(), size);
        rest = rest.subspan(size);
        return true;
    }

    // Takes a part of the file instead of a copy. The offset is found by pointer difference, so
    // rest has to be a view into file.
    bool read(SharedBytes& bytes) {
        std::uint32_t length = 0;
        if (!read(length) || length > rest.size())
            return false;
        bytes = file.part(rest.data() - file.data(), length);
        rest = rest.subspan(length);
        return true;
    }

    // Goes through a byte because a bool holding anything but 0 or 1 is undefined behaviour.
    bool read(bool& flag) {
        std::uint8_t byte = 0;
        const bool there = read(byte);
        flag = byte != 0;
        return there;
    }

    // The && fold reads the fields from left to right and stops at the first that fails.
    template <class T>
    bool read(T& value) {
        if constexpr (Plain<T>)
            return copy(&value, sizeof value);
        else if constexpr (List<T>)
            return readList(value);
        else
            return std::apply([this](auto&... field) { return (read(field) && ...); }, fields(value));
    }

    // A length is only believed as far as the file bears it out.
    template <List T>
    bool readList(T& list) {
        using Element = typename T::value_type;
        std::uint32_t length = 0;
        if (!read(length))
            return false;
        if constexpr (Plain<Element>) {
            // Dividing avoids an overflow in the product and refuses the length before any memory
            // is claimed: with 20 bytes left, at most two elements of 8 bytes are believed.
            if (length > rest.size() / sizeof(Element))
                return false;
            list.resize(length);
            return copy(list.data(), length * sizeof(Element));
        } else {
            // Grows one element at a time with no reserve, so an overlong length fails when the
            // bytes run out instead of claiming memory up front.
            while (length-- > 0)
                if (!read(list.emplace_back()))
                    return false;
            list.shrink_to_fit();
            return true;
        }
    }
};

} // namespace

Bytes writePack(const Pack& pack) {
    Writer writer;
    writer.write(magic);
    writer.write(pack);
    // The sum is computed before it is appended, so it covers the magic number and the pack but
    // not itself.
    writer.write(checksum(writer.file));
    return std::move(writer.file);
}

std::optional<Pack> readPack(SharedBytes file) {
    std::uint64_t sum = 0;
    if (file.size() < sizeof sum)
        return std::nullopt;
    const auto body = std::span(file).first(file.size() - sizeof sum);
    // This reader needs no file handle, since a plain number is copied out. The sum is compared
    // before anything in the body is parsed.
    if (!Reader{{}, std::span(file).last(sizeof sum)}.read(sum) || sum != checksum(body))
        return std::nullopt;

    Reader reader{file, body};
    std::uint32_t start = 0;
    Pack pack;
    // Bytes left over after the pack are refused too. The range check comes last because it needs
    // the complete pack.
    if (!reader.read(start) || start != magic || !reader.read(pack) || !reader.rest.empty() || !isPlayable(pack))
        return std::nullopt;
    file.letGo(); // every byte was read for the checksum, and the pictures and sounds are decoded much later
    return pack;
}

} // namespace quillaby
