#pragma once

#include <cstdio>
#include <cstring>

namespace lumio::bench {

// The process's resident memory in kB (VmRSS of /proc/self/status), or -1.
inline long long residentKb() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    long long kb = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmRSS:", 6) == 0) {
            std::sscanf(line + 6, "%lld", &kb);
            break;
        }
    }
    std::fclose(status);
    return kb;
}

} // namespace lumio::bench
