#pragma once

#include <QByteArray>
#include <QString>

// Writing a file so that a failure, a full disk or a kill at any moment never leaves it cut
// short. Documents and the settings file are both written through here. (QSaveFile is not
// used: on a full disk it reported a short write as a success and renamed the cut file into
// place.)
namespace SafeFile
{

// The file a write really changes: a symbolic link (or a chain of them) keeps being a link,
// and its target is written.
QString resolveLinks(const QString &path);

// Replaces target's content with bytes, keeping its permissions (and its owner where we may).
//
// A file with one name is written to a temporary file beside it, ".<name>.quillmere-XXXXXX",
// synced and renamed over it, so there is always either the old file or the new one. A file
// with more than one name (hard links) would lose its other names that way: it is written in
// place instead. Its old content is first copied to a temporary file beside it, which once
// whole and synced is renamed ".<name>.quillmere-backup-XXXXXX"; then the file is overwritten,
// truncated and synced. A failure puts the old content back; the copy goes once the new
// content is on disk. A kill during the write can tear the file, but never before that copy
// holds the old content whole.
//
// False with *reason (the system's words) on failure; the old content is then whole, or, if
// even putting it back failed, *reason names the copy that holds it.
bool replace(const QString &target, const QByteArray &bytes, QString *reason);

// Removes the temporary files that saves of target killed half-way left beside it: exactly
// ".<name>.quillmere-" and six letters or digits, regular files, and only those that no live
// save holds (each save keeps its temporary file locked while it has that name). The copies
// named "-backup-" are never removed here: after a kill during an in-place write they may be the
// only whole old text.
// Returns how many were removed.
int removeStaleTemporaries(const QString &target);

} // namespace SafeFile
