/*
 * Looks up loaded ELF modules: the path of one by its name, and the version note inside the one
 * that holds a given address. For the version, dl_iterate_phdr() calls searchModule() for the
 * modules in turn, with a VersionSearch carrying the address in and the version out.
 */
#include "os/module.h"

#include "zorbit/dirs.h"

#include <QFile>

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <span>

namespace os {

std::optional<QString> loadedModulePath(const QString &moduleName)
{
    // RTLD_NOLOAD yields a handle only for a module that is already loaded. That handle counts as
    // a reference, which dlclose() gives back.
    void *handle = dlopen(QFile::encodeName(zorbit::getLibFileName(moduleName)).constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (!handle)
        return std::nullopt;
    link_map *module = nullptr;
    // An empty path means loaded but not located, while nullopt means not loaded.
    const QString path = dlinfo(handle, RTLD_DI_LINKMAP, &module) == 0 ? QFile::decodeName(module->l_name) : QString();
    dlclose(handle);
    return path;
}

namespace {

struct VersionSearch
{
    ElfW(Addr) address;
    std::optional<FileVersion> version;
};

std::optional<FileVersion> findVersionNote(std::span<const char> notes)
{
    const VersionNote expected;
    // The pattern is all that precedes the version in a note, so a match does not depend on the
    // version.
    const std::span header(reinterpret_cast<const char *>(&expected), offsetof(VersionNote, version));
    const auto found = std::search(notes.begin(), notes.end(), header.begin(), header.end());
    // Catches both no match, where the distance is 0, and a match too near the end to be a whole
    // note.
    if (notes.end() - found < std::ptrdiff_t{sizeof(VersionNote)})
        return std::nullopt;
    VersionNote note;
    // Copied because the match may not be aligned for a VersionNote.
    std::memcpy(&note, &*found, sizeof note);
    return note.version;
}

int searchModule(dl_phdr_info *module, size_t, void *data)
{
    auto *search = static_cast<VersionSearch *>(data);
    const std::span segments(module->dlpi_phdr, module->dlpi_phnum);
    const bool holdsAddress = std::any_of(segments.begin(), segments.end(), [&](const auto &segment) {
        // The unsigned subtraction tests both ends at once. With base 0x1000, p_vaddr 0x200 and
        // p_memsz 0x100, address 0x1250 gives 0x50 and matches, while 0x1100 wraps to a huge
        // number and does not.
        return segment.p_type == PT_LOAD && search->address - module->dlpi_addr - segment.p_vaddr < segment.p_memsz;
    });
    if (!holdsAddress)
        return 0;
    for (const auto &segment : segments) {
        if (segment.p_type != PT_NOTE || search->version)
            continue;
        const auto *start = reinterpret_cast<const char *>(module->dlpi_addr + segment.p_vaddr);
        search->version = findVersionNote({start, segment.p_memsz});
    }
    // A value other than 0 stops the walk, even without a note, since the right module has been
    // found.
    return 1;
}

} // namespace

std::optional<FileVersion> moduleVersion(const void *addressInModule)
{
    VersionSearch search{reinterpret_cast<ElfW(Addr)>(addressInModule), std::nullopt};
    dl_iterate_phdr(searchModule, &search);
    return search.version;
}

int lastError()
{
    return errno;
}

} // namespace os
