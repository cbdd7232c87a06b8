#pragma once

#include <QByteArray>
#include <QList>

namespace tolm::browserhost {

// The frames a browser writes to a native-messaging host: a 32-bit length in the machine's byte order,
// then that many bytes of UTF-8 JSON.
//
// Bytes arrive in pieces of any size; feed() takes the next piece and returns what became complete. A
// frame longer than the limit is never held in memory: its bytes are skipped as they come and it is
// reported once, as oversized, so that the frames after it are read from the right place.
class NativeMessageReader {
public:
    // Messages of the browser extension are a few hundred bytes; nothing near this is legitimate.
    static constexpr quint32 kMaxFrameBytes = 64 * 1024;

    struct Frame {
        enum class Kind {
            Message,   // a whole frame within the limit; `payload` holds it
            Empty,     // a frame of length 0
            Oversized, // a frame over the limit, skipped; `length` is its announced length
        };
        Kind kind = Kind::Message;
        QByteArray payload;
        quint32 length = 0;
    };

    QList<Frame> feed(const QByteArray &bytes);
    // At the end of the input: true when it ended between frames, false when a frame was cut short.
    bool endsCleanly() const;
    // Bytes of the frame cut short (header included), for the log.
    qint64 pendingBytes() const;

    // One frame as a browser writes it (for the tests and the browser side of tools).
    static QByteArray frame(const QByteArray &payload);

private:
    QByteArray m_header;     // up to 4 bytes of the next length
    QByteArray m_payload;    // the frame being read
    quint32 m_length = 0;    // length of the frame being read or skipped
    quint32 m_toSkip = 0;    // bytes of an oversized frame still to skip
    bool m_inFrame = false;  // a length has been read and its bytes are due
};

} // namespace tolm::browserhost
