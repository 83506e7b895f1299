import type { Texts } from "../tables";

export default {
  "模型下载失败：{error}": [
    "The model could not be downloaded: {error}",
    "モデルをダウンロードできませんでした：{error}",
    "模型下載失敗：{error}",
  ],
} satisfies Texts;
