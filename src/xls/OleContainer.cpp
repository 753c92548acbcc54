/*
 * Loads an OLE2 compound file into a tree of OleEntry values and writes the tree back through
 * libgsf, with one root stream optionally produced by a callback at write time. Every libgsf call
 * runs under an InsideGsf guard, which initialises libgsf once and silences its log messages on
 * this thread while the guard lives. toBytes and writeTo both go through compose, which recreates
 * storages and streams in their read order.
 */
#include "xls/OleContainer.h"
#include "xls/XlsError.h"
#include <cstdio>
#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>
#include <memory>
#include <unistd.h>

namespace xls
{
namespace
{

struct GObjectUnref {
    void operator()(void *p) const
    {
        // An empty pointer is skipped rather than passed on.
        if (p)
            g_object_unref(p);
    }
};
template <typename T> using GPtr = std::unique_ptr<T, GObjectUnref>;

// libgsf reports broken containers through GLib's log as well, in its own domains and in
// none; our caller gets an XlsError instead. Messages logged while this thread is inside a
// libgsf call are dropped, every other message goes where it went before.
thread_local int t_insideGsf = 0;
// Until the filter is installed this names GLib's default handler, so forwarding always has
// somewhere to go.
GLogFunc g_earlierHandler = g_log_default_handler;

void filterLog(const gchar *domain, GLogLevelFlags level, const gchar *message, gpointer data)
{
    // G_LOG_LEVEL_ERROR messages are forwarded even inside libgsf; GLib aborts on them.
    if (t_insideGsf > 0 && !(level & G_LOG_LEVEL_ERROR))
        return;
    g_earlierHandler(domain, level, message, data);
}

class InsideGsf
{
public:
    InsideGsf()
    {
        // A function-local static runs this once per process, even with threads, and keeps the
        // handler it replaces.
        static const bool ready = [] {
            gsf_init();
            g_earlierHandler = g_log_set_default_handler(filterLog, nullptr);
            return true;
        }();
        (void)ready;
        // A counter rather than a flag, so nested guards keep the filter on until the outermost
        // one ends.
        ++t_insideGsf;
    }
    ~InsideGsf() { --t_insideGsf; }
    InsideGsf(const InsideGsf &) = delete;
    InsideGsf &operator=(const InsideGsf &) = delete;
};

QByteArray readInput(GsfInput *in)
{
    const gsf_off_t size = gsf_input_size(in);
    QByteArray data;
    // A stream of size 0 gives an empty array and skips the read.
    data.resize(qsizetype(size));
    if (size > 0 && !gsf_input_read(in, size_t(size), reinterpret_cast<guint8 *>(data.data())))
        throw XlsError(QStringLiteral("Ficheiro danificado: fluxo ilegível."));
    return data;
}

void readChildren(GsfInfile *dir, OleEntry &into, int depth)
{
    // Bounds the recursion for a file whose storages nest very deep.
    if (depth > 32)
        throw XlsError(QStringLiteral("Ficheiro danificado: pastas demasiado encaixadas."));
    const int n = gsf_infile_num_children(dir);
    for (int i = 0; i < n; ++i) {
        GPtr<GsfInput> child(gsf_infile_child_by_index(dir, i));
        if (!child)
            throw XlsError(QStringLiteral("Ficheiro danificado: entrada ilegível."));
        OleEntry e;
        e.name = QByteArray(gsf_infile_name_by_index(dir, i));
        // A storage answers a child count of zero or more; a stream answers -1.
        if (GSF_IS_INFILE(child.get()) && gsf_infile_num_children(GSF_INFILE(child.get())) >= 0) {
            e.isStorage = true;
            readChildren(GSF_INFILE(child.get()), e, depth + 1);
        } else {
            e.data = readInput(child.get());
        }
        into.children.push_back(std::move(e));
    }
}

// A stream of the container taking its bytes as they are made. Going back over bytes written is
// a seek within the stream, which libgsf turns into one within the file.
class GsfStreamSink : public StreamSink
{
public:
    explicit GsfStreamSink(GsfOutput *out) : m_out(out) {}
    void append(const char *data, qsizetype size) override
    {
        if (size > 0 && !gsf_output_write(m_out, size_t(size), reinterpret_cast<const guint8 *>(data)))
            throw XlsError(QStringLiteral("Não foi possível compor o ficheiro."));
    }
    void overwrite(qsizetype at, const char *data, qsizetype size) override
    {
        // After writing at the earlier offset the stream seeks back to its end, so the next append
        // continues after the last byte.
        if (!gsf_output_seek(m_out, gsf_off_t(at), G_SEEK_SET) ||
            !gsf_output_write(m_out, size_t(size), reinterpret_cast<const guint8 *>(data)) ||
            !gsf_output_seek(m_out, 0, G_SEEK_END))
            throw XlsError(QStringLiteral("Não foi possível compor o ficheiro."));
    }

private:
    GsfOutput *m_out;
};

void writeChildren(GsfOutfile *dir, const OleEntry &from, const OleContainer::Replacement &replaced)
{
    for (const OleEntry &e : from.children) {
        GPtr<GsfOutput> child(gsf_outfile_new_child(dir, e.name.constData(), e.isStorage));
        if (!child)
            throw XlsError(QStringLiteral("Não foi possível compor o ficheiro."));
        if (e.isStorage) {
            // Nested storages get an empty replacement, so only a stream directly under the root
            // is ever replaced.
            writeChildren(GSF_OUTFILE(child.get()), e, {});
        } else if (e.name != replaced.name || !replaced.write) {
            GsfStreamSink(child.get()).append(e.data.constData(), e.data.size());
        } else {
            GsfStreamSink sink(child.get());
            replaced.write(sink);
        }
        gsf_output_close(child.get());
    }
}

} // namespace

OleContainer OleContainer::fromBytes(const QByteArray &bytes, const QString &pathForMessages)
{
    const InsideGsf quiet;
    GPtr<GsfInput> input(
        gsf_input_memory_new(reinterpret_cast<const guint8 *>(bytes.constData()), bytes.size(), FALSE));
    GError *err = nullptr;
    GPtr<GsfInfile> ole(input ? gsf_infile_msole_new(input.get(), &err) : nullptr);
    // The error detail is dropped; a null result alone decides the failure.
    if (err)
        g_error_free(err);
    if (!ole)
        throw XlsError(QStringLiteral("O modelo não é um livro Excel 97-2003: %1").arg(pathForMessages));
    OleContainer c;
    c.m_root.isStorage = true;
    gsf_infile_msole_get_class_id(reinterpret_cast<GsfInfileMSOle *>(ole.get()), c.m_classId.data());
    readChildren(ole.get(), c.m_root, 0);
    return c;
}

OleEntry *OleContainer::stream(const QByteArray &name)
{
    // Only streams directly under the root are searched; a storage with the name is passed over,
    // and null means no such stream.
    for (OleEntry &e : m_root.children)
        if (!e.isStorage && e.name == name)
            return &e;
    return nullptr;
}

void OleContainer::compose(GsfOutput *sink, const Replacement &replaced) const
{
    GPtr<GsfOutfile> ole(gsf_outfile_msole_new(sink));
    if (!ole)
        throw XlsError(QStringLiteral("Não foi possível compor o ficheiro."));
    gsf_outfile_msole_set_class_id(reinterpret_cast<GsfOutfileMSOle *>(ole.get()), m_classId.data());
    writeChildren(ole.get(), m_root, replaced);
    // Closes the sink as well; a sink that failed to take a write fails here.
    if (!gsf_output_close(GSF_OUTPUT(ole.get())) || gsf_output_error(sink))
        throw XlsError(QStringLiteral("Não foi possível compor o ficheiro."));
}

QByteArray OleContainer::toBytes(const Replacement &replaced) const
{
    const InsideGsf quiet;
    GPtr<GsfOutput> sink(gsf_output_memory_new());
    compose(sink.get(), replaced);
    // The bytes are copied into the QByteArray before sink is released at the end of the function.
    auto *mem = reinterpret_cast<GsfOutputMemory *>(sink.get());
    const gsf_off_t size = gsf_output_size(sink.get());
    return QByteArray(reinterpret_cast<const char *>(gsf_output_memory_get_bytes(mem)), qsizetype(size));
}

void OleContainer::writeTo(int fd, const QString &pathForMessages, const Replacement &replaced) const
{
    const InsideGsf quiet;
    const auto failed = [&] {
        return XlsError(QStringLiteral("Não foi possível gravar o livro: %1").arg(pathForMessages));
    };
    // A stream of its own over a copy of the descriptor: closing it leaves the caller's open.
    const int own = ::dup(fd);
    // A failed fdopen leaves the duplicate open, so it is closed here.
    FILE *file = own < 0 ? nullptr : ::fdopen(own, "wb");
    if (!file) {
        if (own >= 0)
            ::close(own);
        throw failed();
    }
    bool written = false;
    try {
        // TRUE keeps libgsf from closing the FILE, which this function closes itself on every
        // path.
        GPtr<GsfOutput> sink(gsf_output_stdio_new_FILE(pathForMessages.toUtf8().constData(), file, TRUE));
        if (!sink)
            throw failed();
        compose(sink.get(), replaced);
        // Buffered bytes may still fail to reach the file, so the save counts as written only when
        // the flush succeeds and the stream shows no error.
        written = std::fflush(file) == 0 && !std::ferror(file);
    } catch (...) {
        std::fclose(file);
        throw;
    }
    // fclose runs even when the flush failed, so the duplicate descriptor is not left open.
    if (std::fclose(file) != 0 || !written)
        throw failed();
}

} // namespace xls
