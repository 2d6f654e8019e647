// Line input of a text file as the C library's text mode gives it: CR LF
// becomes LF, a Ctrl+Z byte ends the file.
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "framework/afx.h"

namespace {
const std::size_t kBufferSize = 1 << 16;
const int kCtrlZ = 0x1A;
} // namespace

CTextFileReader::CTextFileReader() : m_fd(-1), m_pos(0), m_len(0), m_eof(true), m_pendingCR(false) {}

CTextFileReader::~CTextFileReader() { Close(); }

BOOL CTextFileReader::Open(LPCSTR pszPath)
{
    Close();
    if (!pszPath)
        return FALSE;
    // A FIFO or a device in the file's place would block or never end.
    int fd = AfxOpenDataFile(pszPath, AFX_MAX_TEXT_FILE);
    if (fd < 0)
        return FALSE;
    m_fd = fd;
    m_buf.resize(kBufferSize);
    m_pos = m_len = 0;
    m_eof = false;
    m_pendingCR = false;
    return TRUE;
}

void CTextFileReader::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_pos = m_len = 0;
    m_eof = true;
    m_pendingCR = false;
}

// The next raw byte, not taken; -1 at the end of the file or at Ctrl+Z.
int CTextFileReader::Peek()
{
    if (m_eof)
        return -1;
    if (m_pos == m_len) {
        ssize_t r;
        do
            r = ::read(m_fd, m_buf.data(), m_buf.size());
        while (r < 0 && errno == EINTR);
        if (r <= 0) {
            m_eof = true;
            return -1;
        }
        m_pos = 0;
        m_len = (std::size_t)r;
    }
    const int c = (unsigned char)m_buf[m_pos];
    if (c == kCtrlZ) {
        m_eof = true;
        return -1;
    }
    return c;
}

// The next byte of the text: CR LF gives LF; -1 at the end.
int CTextFileReader::Next()
{
    const int c = Peek();
    if (c < 0)
        return -1;
    ++m_pos;
    if (c == '\r' && Peek() == '\n') {
        ++m_pos;
        return '\n';
    }
    return c;
}

char* CTextFileReader::ReadLine(char* buf, int nMax)
{
    if (!buf || nMax <= 0 || m_fd < 0)
        return nullptr;
    const std::size_t limit = (std::size_t)nMax - 1;
    std::size_t i = 0;
    bool any = false;
    while (i < limit) {
        // Runs of plain bytes straight from the buffer; CR and Ctrl+Z take
        // the byte-wise road through Next.
        if (m_pos < m_len && !m_eof) {
            const char* src = m_buf.data() + m_pos;
            std::size_t avail = m_len - m_pos;
            if (avail > limit - i)
                avail = limit - i;
            std::size_t k = 0;
            while (k < avail && src[k] != '\n' && src[k] != '\r' && src[k] != (char)kCtrlZ)
                ++k;
            std::memcpy(buf + i, src, k);
            i += k;
            m_pos += k;
            any = any || k > 0;
            if (k < avail && src[k] == '\n') {
                buf[i++] = '\n';
                ++m_pos;
                any = true;
                break;
            }
            if (k == avail)
                continue;
        }
        const int c = Next();
        if (c < 0)
            break;
        buf[i++] = (char)c;
        any = true;
        if (c == '\n')
            break;
    }
    if (!any && nMax > 1)
        return nullptr;
    buf[i] = '\0';
    return buf;
}
