/*
 * Sends each stage of a reply to the archive when there is one, otherwise to the save function as
 * one whole text.
 */
#include "transport/replies/reply.h"

#include "platform/xml/document.h"
#include "transport/archive.h"

namespace zur {

void StageStore::operator()(const QString& text, char kind) const
{
    if (archive_)
        archive_->savearch(text, kind);
    else
        whole_(text, kind);
}

void StageStore::operator()(const XmlDocument& document, char kind) const
{
    if (archive_)
        archive_->savearch(document, kind);
    else
        whole_(document.to_text(), kind);
}

StageStore::Writer::Writer(const StageStore& store, char kind) : store_{store}, kind_{kind}
{
    if (store.archive_)
        file_ = store.archive_->file(kind);
}

StageStore::Writer::~Writer()
{
    // Without an archive file the gathered text is stored only now, so the store must outlive its
    // writer.
    if (!file_)
        store_.whole_(whole_, kind_);
}

void StageStore::Writer::write(QStringView piece)
{
    if (file_)
        file_->write(piece);
    else
        whole_.append(piece);
}

} // namespace zur
