#pragma once
// The template bitmap the program carries with it: tiles take their format from it.
#include "FileIO.h"

#include <QByteArray>
#include <QImage>

namespace dov {

// 256 x 256 pixels, 8 bits per pixel, a 256-entry grey colour table (entry i is red = green = blue = i),
// pixel (x, y) = x: a grey ramp from left to right.
QImage TemplateBitmapImage();

// The same as the bytes of a bitmap file.
QByteArray TemplateBitmapFile();

// Whether the bitmap file at path can serve as the template, and why not (not a regular file, unreadable,
// cut short, not 8 bits per pixel with a colour table). Read through the one picture decoder.
FileResult CheckTemplateFile(const QString& path);
inline bool TemplateFileServes(const QString& path) {
    return bool(CheckTemplateFile(path));
}

// The template bitmap installed with the program: <prefix>/share/dovurered/template.bmp beside the
// program's own folder (<prefix>/bin), else in the system's data folders; empty when there is none.
QString InstalledTemplatePath();

// An installed template larger than this is not one the program installed.
constexpr qint64 kMaxInstalledTemplateBytes = 1 << 20;

// Writes the built-in template over the file at path (whole or not at all); fails with why when it cannot.
FileResult WriteBuiltInTemplate(const QString& path, FileSystemOps& ops = SystemFileOps());

} // namespace dov
