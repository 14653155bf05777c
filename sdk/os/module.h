#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace os {

/// Major, minor, build and revision.
using FileVersion = std::array<std::uint16_t, 4>;

/// The file of the loaded module of that bare name: nothing when there is none, empty when it cannot be told.
std::optional<QString> loadedModulePath(const QString &moduleName);

/// The version that the module holding the address declared with OS_MODULE_VERSION.
std::optional<FileVersion> moduleVersion(const void *addressInModule);

/// The code of the calling thread's last failed system call.
int lastError();

/// A module's version lies in an ELF note, where it needs no exported symbol.
struct VersionNote
{
    std::uint32_t nameSize = 8;
    std::uint32_t versionSize = sizeof(FileVersion);
    std::uint32_t type = 1;
    std::array<char, 8> name{"Version"};
    FileVersion version{};
};

} // namespace os

#define OS_MODULE_VERSION(...)                                                                                         \
    [[gnu::section(".note.version"), gnu::aligned(4), gnu::used]] static constexpr os::VersionNote moduleVersionNote   \
    {                                                                                                                  \
        .version = { __VA_ARGS__ }                                                                                     \
    }
