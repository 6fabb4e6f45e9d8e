#pragma once
// The pictures of the main window and the picture buttons, drawn by the program
// itself: the banner, the bottom bar, the module pictures with their captions, the
// small strip pictures and the buttons of the registry forms.

#include <QPixmap>
#include <QString>

namespace ThemePictures {
enum class Module { Registries, Sales, Services, Finance, ECommerce, Operational };
enum class Strip { Help, SupportChat, VideoLessons, Messaging };
enum class Button { Save, New, Alter, Delete, Back, Search, Enter, Help };

QPixmap banner(int width, int height);
QPixmap bottomBar(int width, int height);
QPixmap module(Module module, int size);
// The caption picture under a module picture: its name on a ribbon.
QPixmap caption(const QString &text, int width, int height);
QPixmap strip(Strip strip, int size);
QPixmap button(Button button, int size);
} // namespace ThemePictures
