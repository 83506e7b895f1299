import type { Texts } from "../tables";

export default {
  正在打开: ["Opening", "開いています", "正在開啟"],
  收藏这一集: ["Add to favorites", "お気に入りに追加", "收藏這一集"],
  取消收藏: ["Remove from favorites", "お気に入りから削除", "取消收藏"],
  "在 YouTube 打开（从当前位置继续）": [
    "Open on YouTube (from the current position)",
    "YouTube で開く（現在の位置から）",
    "在 YouTube 開啟（從目前位置繼續）",
  ],
  节目网页: ["Episode web page", "エピソードのウェブページ", "節目網頁"],
  播放方式: ["Playback mode", "再生方法", "播放方式"],
  视频: ["Video", "動画", "影片"],
  仅音频: ["Audio only", "音声のみ", "僅音訊"],
  播放这一集: ["Play this episode", "このエピソードを再生", "播放這一集"],
  "这个视频无法在应用内播放，已切换为音频": [
    "This video can't be played in the app, so it switched to audio",
    "この動画はアプリ内で再生できないため、音声に切り替えました",
    "這部影片無法在應用程式內播放，已切換為音訊",
  ],

  // Offline copy
  "下载，离线也能听": ["Download to listen offline", "ダウンロードしてオフラインで聴く", "下載，離線也能聽"],
  "下载音频，离线也能听": [
    "Download the audio to listen offline",
    "音声をダウンロードしてオフラインで聴く",
    "下載音訊，離線也能聽",
  ],
  "正在下载，点一下取消": [
    "Downloading. Click to cancel",
    "ダウンロード中。クリックでキャンセル",
    "正在下載，點一下取消",
  ],
  "已下载 {pct}%，点一下取消": [
    "{pct}% downloaded. Click to cancel",
    "{pct}% ダウンロード済み。クリックでキャンセル",
    "已下載 {pct}%，點一下取消",
  ],
  "已下载 · {size}": ["Downloaded · {size}", "ダウンロード済み · {size}", "已下載 · {size}"],
  在文件夹中显示: ["Show in folder", "フォルダで表示", "在資料夾中顯示"],
  管理全部下载: ["Manage all downloads", "すべてのダウンロードを管理", "管理全部下載"],
  删除下载: ["Delete download", "ダウンロードを削除", "刪除下載"],
  "删除这一集已下载的音频？": [
    "Delete this episode's downloaded audio?",
    "このエピソードのダウンロード済み音声を削除しますか？",
    "刪除這一集已下載的音訊？",
  ],
  "之后在线播放，字幕和进度都会保留。": [
    "It will stream from now on. Subtitles and progress are kept.",
    "以降はオンラインで再生します。字幕と再生位置は残ります。",
    "之後線上播放，字幕和進度都會保留。",
  ],

  // Notes
  本集简介: ["Episode notes", "エピソードの概要", "本集簡介"],
  "{name} 翻译": ["Translated by {name}", "{name} による翻訳", "{name} 翻譯"],
  谷歌翻译: ["Google Translate", "Google 翻訳", "Google 翻譯"],
  看中文: ["Show Chinese", "中国語で見る", "看中文"],
  "正在翻译…": ["Translating…", "翻訳中…", "正在翻譯…"],

  // Side panel
  字幕: ["Subtitles", "字幕", "字幕"],
  精读: ["Deep read", "精読", "精讀"],
  柏岩精读: ["Brenik deep read", "Brenik 精読", "柏岩精讀"],
  导读: ["Guide", "ガイド", "導讀"],
  "AI 导读": ["AI guide", "AI ガイド", "AI 導讀"],
  问答: ["Q&A", "Q&A", "問答"],
  "AI 问答": ["AI Q&A", "AI Q&A", "AI 問答"],
  字幕栏宽度: ["Subtitle panel width", "字幕パネルの幅", "字幕欄寬度"],
  "显示字幕栏（⌘\\）": ["Show subtitle panel (⌘\\)", "字幕パネルを表示（⌘\\）", "顯示字幕欄（⌘\\）"],
  "收起字幕栏（⌘\\）": ["Hide subtitle panel (⌘\\)", "字幕パネルを隠す（⌘\\）", "收合字幕欄（⌘\\）"],
} satisfies Texts;
