#include "core/memorypolicy.h"

#include <QtTest>

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

class TestMemoryPolicy : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { keepFreedMemoryForReuse(); }

#ifdef __GLIBC__
    // A block of a few MB comes from the heap, not from a mapping of its own that its free
    // hands back to the kernel at once.
    void bigBlocksFromTheHeap()
    {
        const size_t mappedBefore = mallinfo2().hblkhd;
        void *block = std::malloc(4 << 20);
        QVERIFY(block);
        const size_t mappedWith = mallinfo2().hblkhd;
        std::free(block);
        QCOMPARE(mappedWith, mappedBefore);
    }
#endif
};

QTEST_GUILESS_MAIN(TestMemoryPolicy)
#include "tst_memorypolicy.moc"
