// One book's windows library linked whole with what it links itself (base/, its own catalogue and
// the other books' catalogues it may use), without the program above it or another book's
// windows: this links only when no window of the book calls up into the program (the registry,
// the front screen) or into another book's window. A window asks the program for something by a
// signal. Each window of the book is made, shown and closed once.
//
// The book's windows come from "book_windows.h", which tests/CMakeLists.txt writes for each book
// from the window headers (frm*.h) its windows library is built from: it includes them, and the
// headers of the book's catalogue, and names the windows' classes in BOOK_WINDOWS.
#include "book_windows.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace {

template <class Maker> class Asked;

// Everything the book's windows are made from: each window, and whatever a window asks for when
// it is made (another window of the book, as the upgrading guide asks for its picture bank, or
// any other thing it takes by reference, made with its own default constructor). Each is made
// once, when first asked for, and destroyed in the reverse order.
class Made {
public:
    Made() = default;
    Made(const Made &) = delete;
    Made &operator=(const Made &) = delete;
    ~Made()
    {
        while (!made_.empty())
            made_.pop_back();
    }

    template <class T> T &Get()
    {
        for (const auto &[type, object] : made_) {
            if (type == typeid(T))
                return *static_cast<T *>(object.get());
        }
        // What it asks for is made, and kept, before it.
        std::shared_ptr<T> object(Make<T>());
        made_.emplace_back(typeid(T), object);
        return *object;
    }

private:
    template <class T> T *Make()
    {
        if constexpr (std::is_constructible_v<T>)
            return new T;
        else if constexpr (std::is_constructible_v<T, Asked<T>>)
            return new T(Asked<T>(*this));
        else if constexpr (std::is_constructible_v<T, Asked<T>, Asked<T>>)
            return new T(Asked<T>(*this), Asked<T>(*this));
        else
            static_assert(std::is_void_v<T>, "the window cannot be made from its book alone");
    }

    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> made_;
};

// One argument of Maker's constructor: becomes whatever the constructor asks for by reference,
// except another Maker.
template <class Maker> class Asked {
public:
    explicit Asked(Made &made) : made_(made) {}

    template <class T, class = std::enable_if_t<!std::is_same_v<std::remove_cv_t<T>, Maker>>>
    operator T &() const
    {
        return made_.Get<std::remove_cv_t<T>>();
    }

private:
    Made &made_;
};

template <class... Window> std::vector<QWidget *> MakeWindows(Made &made)
{
    return {&made.Get<Window>()...};
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Made made;
    const std::vector<QWidget *> windows = MakeWindows<BOOK_WINDOWS>(made);
    for (QWidget *window : windows)
        window->show();
    QApplication::processEvents();
    QStringList names;
    for (QWidget *window : windows) {
        names << window->objectName();
        window->close();
    }
    std::printf("made, shown and closed alone: %s\n", qPrintable(names.join(u", ")));
    return windows.empty() ? 1 : 0;
}
