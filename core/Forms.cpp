#include "core/Forms.h"

#include <unordered_map>

namespace Forms {
namespace {
std::unordered_map<std::type_index, QPointer<QWidget>> &loaded()
{
    static std::unordered_map<std::type_index, QPointer<QWidget>> forms;
    return forms;
}
} // namespace

namespace detail {
QWidget *find(std::type_index type)
{
    const auto it = loaded().find(type);
    if (it == loaded().end()) return nullptr;
    // A form being deleted (closed with delete-on-close) counts as unloaded.
    if (!it->second) {
        loaded().erase(it);
        return nullptr;
    }
    return it->second.data();
}

void store(std::type_index type, QWidget *form) { loaded()[type] = form; }

void forget(std::type_index type) { loaded().erase(type); }
} // namespace detail

void unloadAll()
{
    auto forms = std::move(loaded());
    loaded().clear();
    for (auto &[type, form] : forms) {
        // Hidden first, so that a box leaving the focus runs its handlers on a whole form.
        if (form) form->hide();
        if (form) delete form.data();
    }
}
} // namespace Forms
