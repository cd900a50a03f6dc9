#pragma once

#include <QString>
#include <QUrl>

// Where each topic lives in the compiled help: context numbers (widgets/HelpContext.h) name
// topics, topics are pages of the help file, with an anchor where the topic is a section.
namespace HelpTopics {

constexpr const char* Contents = "contents.html";
constexpr const char* HowToUseHelp = "how-to-use-help.html";

// The topic of a context number; empty when no topic has the number.
QString ForContext(int context);
// The address of a topic inside the help file.
QUrl Url(const QString& topic);

}  // namespace HelpTopics
