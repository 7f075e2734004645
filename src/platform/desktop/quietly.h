#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace quillaby {

// System libraries print pages about each device or display that they try in vain; the caller says what matters.
template <class Work>
auto quietly(Work&& work) {
    const int errors = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    struct Restore {
        int errors, nowhere;
        ~Restore() {
            dup2(errors, STDERR_FILENO);
            close(errors);
            close(nowhere);
        }
    } restore{errors, nowhere};
    return std::forward<Work>(work)();
}

} // namespace quillaby
