/*
 * Splits a stream of native-messaging bytes into frames, keeping state between feed() calls. Each
 * byte either goes into m_header until 4 are there, into m_toSkip's count while an oversized frame
 * is discarded, or into m_payload until m_length bytes are held. m_inFrame selects between reading
 * a header and reading a body.
 */
#include "platform/linux/browserhost/NativeMessageFrames.h"

#include <cstring>

namespace tolm::browserhost {

QList<NativeMessageReader::Frame> NativeMessageReader::feed(const QByteArray &bytes)
{
    QList<Frame> frames;
    qsizetype at = 0;
    while (at < bytes.size()) {
        if (!m_inFrame) {
            // A header may be split across calls: two bytes now and two later still make one
            // length.
            const qsizetype take = std::min<qsizetype>(4 - m_header.size(), bytes.size() - at);
            m_header.append(bytes.constData() + at, take);
            at += take;
            if (m_header.size() < 4)
                break;
            std::memcpy(&m_length, m_header.constData(), 4); // the machine's own byte order
            m_header.clear();
            // A zero length completes a frame without any body, so the reader stays between
            // frames.
            if (m_length == 0) {
                frames.append({Frame::Kind::Empty, {}, 0});
                continue;
            }
            m_inFrame = true;
            // The limit is inclusive: a length of exactly kMaxFrameBytes is read as a message. A
            // length of 70000 is reported once and then its 70000 bytes are skipped, even across
            // later calls.
            if (m_length > kMaxFrameBytes) {
                m_toSkip = m_length;
                frames.append({Frame::Kind::Oversized, {}, m_length});
            }
            continue;
        }
        if (m_toSkip > 0) {
            const qsizetype skip = std::min<qsizetype>(m_toSkip, bytes.size() - at);
            at += skip;
            m_toSkip -= quint32(skip);
            if (m_toSkip == 0)
                m_inFrame = false;
            continue;
        }
        const qsizetype take = std::min<qsizetype>(m_length - m_payload.size(), bytes.size() - at);
        m_payload.append(bytes.constData() + at, take);
        at += take;
        if (m_payload.size() == qsizetype(m_length)) {
            frames.append({Frame::Kind::Message, m_payload, m_length});
            m_payload.clear();
            m_inFrame = false;
        }
    }
    return frames;
}

bool NativeMessageReader::endsCleanly() const { return !m_inFrame && m_header.isEmpty(); }

qint64 NativeMessageReader::pendingBytes() const
{
    if (!m_inFrame)
        return m_header.size();
    // In the middle of a frame the count includes the 4-byte header. For a 100-byte frame with 30
    // payload bytes read, the result is 34.
    return 4 + (m_toSkip > 0 ? qint64(m_length) - m_toSkip : m_payload.size());
}

QByteArray NativeMessageReader::frame(const QByteArray &payload)
{
    const quint32 length = quint32(payload.size());
    // The 4-byte length is copied in the machine's own byte order, matching what feed() reads.
    QByteArray bytes(reinterpret_cast<const char *>(&length), 4);
    return bytes + payload;
}

} // namespace tolm::browserhost
