#include "foundation/qt/qt_strings.h"

#include <QByteArray>

namespace vek {

QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ToUtf8(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString QByLanguage(Language lang, const char* english, const char* arabic) {
  return QString::fromUtf8(ByLanguage(lang, english, arabic));
}

}  // namespace vek
