/*
 * Reads settings lines into the editor's members through a table that pairs keys with the members
 * they fill. Parse gives the same lines to the general settings, then reads the texts, and last
 * derives the numbers from those texts.
 */
#include "editor/MemoSettings.h"

#include "common/SettingValues.h"
#include "model/Function.h"
#include "model/SettingsKeys.h"

void MemoSettings::Parse(const wxArrayString& lines)
{
    // Member pointers let one loop fill all the texts; a new text setting needs a row here besides
    // its member, or it is not read.
    const struct {
        const char* key;
        wxString MemoSettings::*member;
    } keys[] = {
        {SettingsKeys::GEN_LANGUAGE, &MemoSettings::language},
        {SettingsKeys::MEMO_FRAME_SIZE_WIDTH, &MemoSettings::frameWidthText},
        {SettingsKeys::MEMO_FRAME_SIZE_HEIGHT, &MemoSettings::frameHeightText},
        {SettingsKeys::MEMO_IMAGE_SIZE_FIX, &MemoSettings::imageSizeFixText},
        {SettingsKeys::MEMO_IMAGE_SIZE_MAX, &MemoSettings::imageSizeMaxText},
        {SettingsKeys::MEMO_IMAGE_SIZE_MIN, &MemoSettings::imageSizeMinText},
        {SettingsKeys::MEMO_PORTRAIT, &MemoSettings::portrait},
        {SettingsKeys::MEMO_PORTRAIT_DIR, &MemoSettings::portraitDir},
        {SettingsKeys::MEMO_START_IMAGE_POSITION, &MemoSettings::startImagePosition},
        {SettingsKeys::MEMO_START_IMAGE_SIZE, &MemoSettings::startImageSizeText},
        {SettingsKeys::MEMO_START_KEYWORD, &MemoSettings::startKeyword},
        {SettingsKeys::MEMO_START_TEXT, &MemoSettings::startText},
        {SettingsKeys::MEMO_START_TITLE, &MemoSettings::startTitle},
        {SettingsKeys::MEMO_TEXT_ENCORD, &MemoSettings::textEncoding},
    };
    general.Parse(lines);
    const SettingValues values(lines);
    for (const auto& k : keys)
        values.Read(k.key, this->*k.member);
    // These must come after the loop, since they read the members and not the lines. A text kept
    // from an earlier Parse therefore gives its number again. The frame's width and height have no
    // number here and stay texts.
    imageSizeFix = Function::ReadNumber(imageSizeFixText);
    imageSizeMax = Function::ReadNumber(imageSizeMaxText);
    imageSizeMin = Function::ReadNumber(imageSizeMinText);
    startImageSize = Function::ReadNumber(startImageSizeText);
}
