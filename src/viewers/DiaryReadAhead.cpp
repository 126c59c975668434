#include "viewers/DiaryReadAhead.h"

#include "services/Index.h"

#include <system_error>
#include <utility>

DiaryReadAhead::DiaryReadAhead(Index& index, const wxArrayString& monthFiles, int takers, bool groupDays)
    : monthFiles_(monthFiles), takers_(takers)
{
    // The thread gets texts of its own: a wxString is not shared safely
    // between threads.
    RecordFiles files = index.LocateRecordFiles(monthFiles);
    try {
        reading_ = std::async(std::launch::async, [files = std::move(files), groupDays] {
            Read read;
            Index::ReadRecordFiles(files, read.records);
            if (groupDays) {
                read.days.Build(read.records);
                read.grouped = true;
            }
            return read;
        });
        started_ = true;
    } catch (const std::system_error&) {
        // No thread: each window reads for itself, as without a read ahead.
    }
}

bool DiaryReadAhead::Take(const wxArrayString& monthFiles, RecordLines& records, DiaryDays* days)
{
    if (!started_ || takers_ <= 0 || monthFiles != monthFiles_)
        return false;
    if (reading_.valid())
        read_ = reading_.get();
    if (days) {
        if (read_.grouped)
            *days = std::move(read_.days);
        else
            days->Build(read_.records);
        read_.grouped = false;
    }
    if (--takers_ == 0)
        records = std::move(read_.records);
    else
        records = read_.records;
    return true;
}
