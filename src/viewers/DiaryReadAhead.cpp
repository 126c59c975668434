#include "viewers/DiaryReadAhead.h"

#include "services/Index.h"

#include <exception>
#include <system_error>
#include <utility>

DiaryReadAhead::DiaryReadAhead(Index& index, const wxArrayString& monthFiles, int takers, bool groupDays,
                               bool tableDates)
    : monthFiles_(monthFiles), takers_(takers), grouping_(groupDays), tabling_(tableDates), recordsReady_(recordsRead_.get_future()),
      datesReady_(datesMade_.get_future())
{
    // The thread gets texts of its own: a wxString is not shared safely
    // between threads.
    RecordFiles files = index.LocateRecordFiles(monthFiles);
    try {
        thread_ = std::async(std::launch::async, [this, files = std::move(files), groupDays, tableDates] {
            try {
                Index::ReadRecordFiles(files, records_);
            } catch (...) {
                recordsRead_.set_exception(std::current_exception());
                datesMade_.set_exception(std::current_exception());
                return;
            }
            recordsRead_.set_value();
            // The lines are only read from now on, by the takers too.
            try {
                if (groupDays)
                    days_.Build(records_);
                if (tableDates)
                    pages_.BuildDateTable(records_);
                datesMade_.set_value();
            } catch (...) {
                datesMade_.set_exception(std::current_exception());
            }
        });
        started_ = true;
    } catch (const std::system_error&) {
        // No thread: each window reads for itself, as without a read ahead.
    }
}

bool DiaryReadAhead::Take(const wxArrayString& monthFiles, RecordLines& records, DiaryDays* days, TokiPages* pages)
{
    if (!started_ || takers_ <= 0 || monthFiles != monthFiles_)
        return false;
    try {
        recordsReady_.get();
        if (days || pages)
            datesReady_.get();
    } catch (...) {
        // The thread failed (out of memory): the window reads for itself.
        started_ = false;
        return false;
    }
    if (pages) {
        if (tabling_ && !records_.empty())
            pages->TakeDateTable(std::move(pages_));
        else
            pages->BuildDateTable(records_);
        tabling_ = false;
    }
    if (days) {
        if (grouping_)
            *days = std::move(days_);
        else
            days->Build(records_);
        grouping_ = false;
    }
    // The last taker may move the lines away: the thread is done with them
    // once the dates are made.
    if (--takers_ == 0) {
        datesReady_.wait();
        records = std::move(records_);
    } else {
        records = records_;
    }
    return true;
}

void DiaryReadAhead::Load(DiaryReadAhead* ahead, Index& index, const wxArrayString& monthFiles, RecordLines& records,
                          DiaryDays* days, TokiPages* pages)
{
    if (ahead && ahead->Take(monthFiles, records, days, pages))
        return;
    index.LoadRecordLines(monthFiles, records);
    if (days)
        days->Build(records);
    if (pages)
        pages->BuildDateTable(records);
}
