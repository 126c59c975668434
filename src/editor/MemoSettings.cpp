#include "editor/MemoSettings.h"

#include "common/SettingValues.h"
#include "model/Function.h"

void MemoSettings::Parse(const wxArrayString& lines)
{
    const struct {
        const char* key;
        wxString MemoSettings::*member;
    } keys[] = {
        {"GEN_DIARY_NAME", &MemoSettings::diaryName},
        {"GEN_VERSION", &MemoSettings::version},
        {"GEN_INFO_NUMBER", &MemoSettings::infoNumber},
        {"GEN_GET_INFO", &MemoSettings::getInfo},
        {"GEN_LANGUAGE", &MemoSettings::language},
        {"MEMO_FRAME_SIZE_WIDTH", &MemoSettings::frameWidthText},
        {"MEMO_FRAME_SIZE_HEIGHT", &MemoSettings::frameHeightText},
        {"MEMO_IMAGE_SIZE_FIX", &MemoSettings::imageSizeFixText},
        {"MEMO_IMAGE_SIZE_MAX", &MemoSettings::imageSizeMaxText},
        {"MEMO_IMAGE_SIZE_MIN", &MemoSettings::imageSizeMinText},
        {"MEMO_PORTRAIT", &MemoSettings::portrait},
        {"MEMO_PORTRAIT_DIR", &MemoSettings::portraitDir},
        {"MEMO_START_IMAGE_POSITION", &MemoSettings::startImagePosition},
        {"MEMO_START_IMAGE_SIZE", &MemoSettings::startImageSizeText},
        {"MEMO_START_KEYWORD", &MemoSettings::startKeyword},
        {"MEMO_START_TEXT", &MemoSettings::startText},
        {"MEMO_START_TITLE", &MemoSettings::startTitle},
        {"MEMO_TEXT_ENCORD", &MemoSettings::textEncoding},
    };
    const SettingValues values(lines);
    for (const auto& k : keys)
        values.Read(k.key, this->*k.member);
    frameWidth = Function::ReadNumber(frameWidthText);
    frameHeight = Function::ReadNumber(frameHeightText);
    imageSizeFix = Function::ReadNumber(imageSizeFixText);
    imageSizeMax = Function::ReadNumber(imageSizeMaxText);
    imageSizeMin = Function::ReadNumber(imageSizeMinText);
    startImageSize = Function::ReadNumber(startImageSizeText);
}
