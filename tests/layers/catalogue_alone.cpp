// One book's catalogue built on Qt Core alone: a program without widgets or pictures that links
// the whole catalogue library (and the other books' catalogues it stands on) and nothing else of
// the program. It links only when no part of the catalogue calls into base/, a window or the
// program, and it checks that neither Qt's Gui nor its Widgets library was loaded with it. (On
// Windows Qt is linked in, not loaded: there the link alone is the check.)
#include <QCoreApplication>

#ifndef Q_OS_WIN
#include <link.h>
#endif

#include <cstdio>
#include <cstring>

namespace {

#ifndef Q_OS_WIN

// The loaded objects' names that hold the text, as one line.
QByteArray LoadedLike(const char *part)
{
    struct Search {
        const char *part;
        QByteArray found;
    } search{part, {}};
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            auto *search = static_cast<Search *>(data);
            if (info->dlpi_name && std::strstr(info->dlpi_name, search->part))
                search->found += QByteArray(info->dlpi_name) + ' ';
            return 0;
        },
        &search);
    return search.found;
}
#endif

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
#ifndef Q_OS_WIN
    for (const char *library : {"libQt6Gui", "libQt6Widgets"}) {
        const QByteArray loaded = LoadedLike(library);
        if (!loaded.isEmpty()) {
            std::fprintf(stderr, "FAIL the catalogue brings in %s\n", loaded.constData());
            return 1;
        }
    }
#endif
    std::printf("the catalogue of %s/ stands on Qt Core alone\n", BOOK);
    return 0;
}
