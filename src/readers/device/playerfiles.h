#pragma once

#include <QString>
#include <QStringList>

#include <functional>

/// Every file below a folder as paths relative to it ("/"-separated), in name order.
QStringList ListPlayerFiles(const QString &folder);
/// Creates a missing player folder with its parents, but only below the player's root; raises ESorvoError
/// "フォルダ[ %s ]を作成できません" when it cannot, or when the folder would lie outside the root.
void MakePlayerFolder(const QString &folder, const QString &root);
/// Removes every empty direct sub-folder that `confirm` agrees to (asked per folder, in name order); raises
/// ESorvoError when a removal fails.
void RemoveEmptySubFolders(const QString &folder, const std::function<bool(const QString &folder)> &confirm);
/// The question asked before an empty sub-folder is removed.
QString EmptySubFolderQuestion(const QString &folder);
