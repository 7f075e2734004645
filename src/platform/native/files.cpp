#include "platform/native/files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <random>
#include <thread>

namespace quillaby {
namespace {

constexpr std::size_t largePage = std::size_t{2} << 20;
constexpr auto pagingInterval = std::chrono::milliseconds(100);

// A file mapped read-only. Its pages are given back to the system now and then, which reads them again when they are
// needed, so that what has been decoded from it stops taking room.
class MappedFile final : public SharedBytes::Block {
public:
    // Null if it cannot be mapped.
    static std::shared_ptr<const MappedFile> map(int descriptor, std::size_t size) {
        // The system may keep a file in pages of up to two megabytes, and would map the whole of one at the first byte
        // read of it if the mapping were aligned with them. A page off, it maps only what is read and a little around.
        const std::size_t page = sysconf(_SC_PAGESIZE), roomSize = size + largePage + page;
        void* room = mmap(nullptr, roomSize, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (room == MAP_FAILED)
            return nullptr;
        const std::uintptr_t aligned = (reinterpret_cast<std::uintptr_t>(room) + largePage - 1) & ~(largePage - 1);
        void* start = mmap(reinterpret_cast<void*>(aligned + page), size, PROT_READ,
                           MAP_PRIVATE | MAP_FIXED | MAP_POPULATE, descriptor, 0);
        if (start == MAP_FAILED) {
            munmap(room, roomSize);
            return nullptr;
        }
        return std::shared_ptr<const MappedFile>(
            new MappedFile(room, roomSize, {static_cast<std::uint8_t*>(start), size}));
    }

    MappedFile(const MappedFile&) = delete;

    ~MappedFile() override {
        pager_.request_stop();
        pager_.join();
        munmap(room_, roomSize_);
    }

    std::span<const std::uint8_t> bytes() const { return bytes_; }

    void letGo() const override { madvise(const_cast<std::uint8_t*>(bytes_.data()), bytes_.size(), MADV_DONTNEED); }

private:
    MappedFile(void* room, std::size_t roomSize, std::span<const std::uint8_t> bytes)
        : room_(room), roomSize_(roomSize), bytes_(bytes), pager_([this](std::stop_token stop) { page(stop); }) {}

    // Reading a page again costs far less than decoding, and pictures are decoded seldom.
    void page(std::stop_token stop) {
        std::mutex mutex;
        std::condition_variable_any never;
        std::unique_lock lock(mutex);
        while (!never.wait_for(lock, stop, pagingInterval, [&] { return stop.stop_requested(); }))
            letGo();
    }

    void* room_;
    std::size_t roomSize_;
    std::span<const std::uint8_t> bytes_;
    std::jthread pager_;
};

} // namespace

std::optional<Bytes> readFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error)
        return std::nullopt;
    Bytes bytes(size);
    if (!std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

std::optional<SharedBytes> mapFile(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    const off_t size = lseek(descriptor, 0, SEEK_END);
    const auto mapped = size > 0 ? MappedFile::map(descriptor, size) : nullptr;
    close(descriptor);
    if (size == 0)
        return SharedBytes();
    if (!mapped)
        return std::nullopt;
    return SharedBytes(mapped, mapped->bytes());
}

bool writeFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    const std::filesystem::path unfinished = file.string() + "." + std::to_string(std::random_device()());
    std::ofstream stream(unfinished, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    stream.close();

    std::error_code error;
    if (stream)
        std::filesystem::rename(unfinished, file, error);
    const bool written = stream && !error;
    if (!written)
        std::filesystem::remove(unfinished, error);
    return written;
}

std::filesystem::path executableFolder() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

} // namespace quillaby
