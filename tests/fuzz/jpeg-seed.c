/* Writes a progressive JPEG whose last scan, the refinement of every AC
 * coefficient of the luma, is replayed until the file holds about a
 * megabyte: the seed of a decoder that must count each scan's work.
 *
 *   jpeg-seed OUT WIDTH HEIGHT ARITHMETIC(0|1)
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <jpeglib.h>

int main(int argc, char** argv)
{
    if (argc != 5)
        return 2;
    struct jpeg_compress_struct jpeg;
    struct jpeg_error_mgr errors;
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* out = NULL;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &out, &size);
    jpeg.image_width = (JDIMENSION)atoi(argv[2]);
    jpeg.image_height = (JDIMENSION)atoi(argv[3]);
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    jpeg_set_defaults(&jpeg);
    jpeg_simple_progression(&jpeg);
    jpeg.arith_code = atoi(argv[4]) ? TRUE : FALSE;
    jpeg_start_compress(&jpeg, TRUE);
    unsigned char* row = malloc(jpeg.image_width * 3);
    while (jpeg.next_scanline < jpeg.image_height) {
        for (JDIMENSION i = 0; i < jpeg.image_width * 3; ++i)
            row[i] = (unsigned char)((i * 7 + jpeg.next_scanline * 3) % 256);
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    FILE* file = fopen(argv[1], "wb");
    if (file == NULL)
        return 1;
    /* The last scan, from its marker to the end of the picture. */
    size_t last = size - 2;
    while (last > 0 && !(out[last] == 0xFF && out[last + 1] == 0xDA))
        --last;
    fwrite(out, 1, size - 2, file);
    for (size_t written = size; written < (1u << 20); written += size - 2 - last)
        fwrite(out + last, 1, size - 2 - last, file);
    fwrite("\xFF\xD9", 1, 2, file);
    fclose(file);
    free(row);
    free(out);
    jpeg_destroy_compress(&jpeg);
    return 0;
}
