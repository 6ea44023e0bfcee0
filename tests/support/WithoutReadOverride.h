#pragma once

#if defined(__linux__)
#include <dirent.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tonquill::test {

// Root reads every folder whatever its mode. While this lives, the process
// lowers the two capabilities that allow it, so "chmod 000" stops reading
// for root too; they are raised again afterwards. Outside root it changes nothing.
class WithoutReadOverride {
public:
    WithoutReadOverride()
    {
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_lowered = syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~WithoutReadOverride()
    {
        if (m_lowered)
            syscall(SYS_capset, &m_header, m_saved);
    }
    // Whether a folder of mode 000 really cannot be read now; a machine that
    // does not let the capabilities go cannot test unreadable folders.
    [[nodiscard]] static bool stopsReading(const char* lockedFolder)
    {
        DIR* dir = opendir(lockedFolder);
        if (dir)
            closedir(dir);
        return dir == nullptr;
    }
    WithoutReadOverride(const WithoutReadOverride&) = delete;
    WithoutReadOverride& operator=(const WithoutReadOverride&) = delete;

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_saved[2]{};
    bool m_lowered = false;
};

} // namespace tonquill::test

#else

namespace tonquill::test {

// Elsewhere a folder's mode does not stop its owner from reading it: the tests
// of unreadable folders skip there.
class WithoutReadOverride {
public:
    WithoutReadOverride() {} // user-provided, so a scope's guard is not "unused"
    [[nodiscard]] static bool stopsReading(const char*) { return false; }
};

} // namespace tonquill::test

#endif
