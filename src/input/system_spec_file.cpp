/*
 * Encodes a system as a specification record and writes it to a newly created file, with a failure
 * at any step reported as a fatal I/O error.
 */
#include "input/system_spec_file.h"

#include "platform/os/binary_file.h"
#include "platform/os/io_error.h"

namespace input {

void WriteSystemSpecFile(const SystemSpec& system, engine::SpecificationRecord& record,
                         const std::string& path) {
    engine::Specification spec;
    spec.matchCount = system.matchCount;
    spec.drawCharacter = system.drawCharacter;
    // The record counts methods from 1, so method 0 is written as 1.
    spec.methodCode = static_cast<std::uint16_t>(system.method + 1);
    spec.grid = system.coverage;
    engine::EncodeSpecification(spec, record);

    os::BinaryFile file = os::BinaryFile::Create(path);
    if (!file.isOpen()) os::ReportFatalIoError(file.error(), os::IoOperation::Create);
    if (!file.write(record)) os::ReportFatalIoError(file.error(), os::IoOperation::Write);
    if (!file.close()) os::ReportFatalIoError(file.error(), os::IoOperation::Close);
}

}  // namespace input
