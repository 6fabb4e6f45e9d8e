#pragma once
// Creating a form's controls: each control carries its documented name as its
// objectName, so the code and the tests find it by that name.

#include <QString>
#include <QWidget>
#include <utility>

// new T(args..., parent) named `name`: control<QPushButton>(this, "Command1", "Grava").
template <typename T, typename... Args> T *control(QWidget *parent, const QString &name, Args &&...args)
{
    auto *widget = new T(std::forward<Args>(args)..., parent);
    widget->setObjectName(name);
    return widget;
}
