#pragma once
// One live instance per form: Forms::get<T>() creates the form hidden on first
// use and hands back the same instance until it is unloaded (closed or
// Forms::unload<T>()). A closed form is deleted, so the next get() loads it anew.

#include <QPointer>
#include <QWidget>
#include <typeindex>

namespace Forms {
namespace detail {
QWidget *find(std::type_index type);
void store(std::type_index type, QWidget *form);
void forget(std::type_index type);
} // namespace detail

// The loaded instance of T, or nullptr.
template <typename T> T *find() { return static_cast<T *>(detail::find(typeid(T))); }

// The instance of T, loaded (hidden) when it is not.
template <typename T> T *get()
{
    if (T *form = find<T>()) return form;
    T *form = new T;
    form->setAttribute(Qt::WA_DeleteOnClose);
    detail::store(typeid(T), form);
    return form;
}

// Unloads T: hides it and deletes it once control returns to the event loop, so a
// form may unload itself from its own handler. No closing steps run.
template <typename T> void unload()
{
    if (T *form = find<T>()) {
        detail::forget(typeid(T));
        form->hide();
        form->deleteLater();
    }
}

// Unloads every form (tests, between cases).
void unloadAll();
} // namespace Forms
