"""The build manifest: which fingerprint each output was last built from."""
import json
import os
from pathlib import Path

MANIFEST_NAME = ".audio_manifest.json"


def manifest_path(asset_root):
    return Path(asset_root) / MANIFEST_NAME


def load(path):
    """{file: fingerprint}; a missing or unreadable manifest means 'build everything'."""
    try:
        data = json.loads(Path(path).read_text(encoding="utf-8"))
        files = data.get("files", {})
        return {k: v for k, v in files.items() if isinstance(k, str) and isinstance(v, str)}
    except FileNotFoundError:
        return {}
    except (OSError, ValueError, AttributeError) as err:
        print(f"[audio] note: ignoring unreadable manifest {path} ({err}); rebuilding all")
        return {}


def save(path, files):
    path = Path(path)
    partial = path.with_name(path.name + ".partial")
    partial.write_text(json.dumps({"version": 1, "files": dict(sorted(files.items()))}, indent=1), encoding="utf-8")
    os.replace(partial, path)


def is_current(job, built, asset_root):
    return built.get(job.file) == job.fingerprint and (Path(asset_root) / job.file).is_file()
