#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace quillaby {

using Bytes = std::vector<std::uint8_t>;

// Read-only bytes that stay at one address for as long as any copy of them is held. They are either bytes of their
// own or a part of a larger block, such as a file mapped into memory, which each part keeps.
class SharedBytes {
public:
    using value_type = std::uint8_t;

    class Block {
    public:
        virtual ~Block() = default;

        // Lets the system take back the memory of the block, if it can bring it back when the bytes are read again.
        virtual void letGo() const {}
    };

    SharedBytes() = default;
    SharedBytes(Bytes bytes); // they become a block of their own
    SharedBytes(std::shared_ptr<const Block> block, std::span<const std::uint8_t> bytes)
        : block_(std::move(block)), view_(bytes) {}

    // Those from `offset` on, as far as `size` and the end allow.
    SharedBytes part(std::size_t offset, std::size_t size) const {
        offset = std::min(offset, view_.size());
        return {block_, view_.subspan(offset, std::min(size, view_.size() - offset))};
    }

    // Of the whole block.
    void letGo() const {
        if (block_)
            block_->letGo();
    }

    const std::uint8_t* data() const { return view_.data(); }
    std::size_t size() const { return view_.size(); }
    bool empty() const { return view_.empty(); }
    const std::uint8_t* begin() const { return view_.data(); }
    const std::uint8_t* end() const { return view_.data() + view_.size(); }
    const std::uint8_t& operator[](std::size_t at) const { return view_[at]; }

    bool operator==(const SharedBytes& other) const { return std::ranges::equal(view_, other.view_); }

private:
    struct Own;

    std::shared_ptr<const Block> block_;
    std::span<const std::uint8_t> view_;
};

struct SharedBytes::Own final : Block {
    explicit Own(Bytes owned) : bytes(std::move(owned)) {}
    Bytes bytes;
};

inline SharedBytes::SharedBytes(Bytes bytes) {
    auto own = std::make_shared<const Own>(std::move(bytes));
    view_ = own->bytes;
    block_ = std::move(own);
}

} // namespace quillaby
