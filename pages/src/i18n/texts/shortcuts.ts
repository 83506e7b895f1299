import type { Texts } from "../tables";

// The keyboard shortcuts, their editor and their help.
export default {
  快捷键: ["Keyboard shortcuts", "キーボードショートカット", "快速鍵"],
  "{key} 随时查看": [
    "{key} shows them any time",
    "{key} でいつでも表示",
    "{key} 隨時查看",
  ],
  "请按键…": ["Press keys…", "キーを押す…", "請按鍵…"],
  恢复默认: ["Reset to default", "デフォルトに戻す", "恢復預設"],
  点击后按下新的组合: [
    "Click, then press the new combination",
    "クリックして新しいキーを押します",
    "點擊後按下新的組合",
  ],
  再加一个: ["Add another", "キーを追加", "再加一個"],
  "点按键可以改成你习惯的组合，按 Esc 取消，按 ⌫ 删除。单个字母只在没有输入文字时生效。":
    [
      "Click a key to change it; Esc cancels and ⌫ removes it. Single letters work only while you aren't typing.",
      "キーをクリックすると変更できます。Esc で取り消し、⌫ で削除。1 文字のキーは文字入力中には働きません。",
      "點按鍵可以改成你習慣的組合，按 Esc 取消，按 ⌫ 刪除。單一字母只在沒有輸入文字時生效。",
    ],
  全部恢复默认: ["Reset all", "すべてデフォルトに戻す", "全部恢復預設"],
  后退: ["Back", "戻る", "倒轉"],
  前进: ["Forward", "進む", "快轉"],
  秒数: ["Seconds", "秒数", "秒數"],
  "{n} 秒": ["{n} sec", "{n} 秒", "{n} 秒"],
  "{key} 是系统快捷键，不能用": [
    "{key} is a system shortcut and can't be used",
    "{key} はシステムのショートカットなので使えません",
    "{key} 是系統快速鍵，不能用",
  ],
  "{key} 已经用于「{action}」": [
    "{key} is already used for “{action}”",
    "{key} は「{action}」で使用中です",
    "{key} 已經用於「{action}」",
  ],
  改给这里用: ["Use it here", "こちらで使う", "改給這裡用"],
  "修改快捷键…": ["Change shortcuts…", "ショートカットを変更…", "修改快速鍵…"],
  视频与字幕: ["Video and subtitles", "動画と字幕", "影片與字幕"],
  窗口: ["Window", "ウィンドウ", "視窗"],
  "前进 {n} 秒": ["Forward {n} seconds", "{n} 秒進む", "快轉 {n} 秒"],
  "后退 {n} 秒": ["Back {n} seconds", "{n} 秒戻る", "倒轉 {n} 秒"],
  上一句: ["Previous line", "前の文", "上一句"],
  下一句: ["Next line", "次の文", "下一句"],
  加快播放: ["Speed up", "再生速度を上げる", "加快播放"],
  减慢播放: ["Slow down", "再生速度を下げる", "減慢播放"],
  静音: ["Mute", "ミュート", "靜音"],
  已静音: ["Muted", "ミュートしました", "已靜音"],
  已取消静音: ["Unmuted", "ミュートを解除しました", "已取消靜音"],
  调高音量: ["Volume up", "音量を上げる", "調高音量"],
  调低音量: ["Volume down", "音量を下げる", "調低音量"],
  "切换字幕：双语 / 中文 / 原文": [
    "Subtitles: bilingual / Chinese / original",
    "字幕の切り替え：二か国語 / 中国語 / 原文",
    "切換字幕：雙語 / 中文 / 原文",
  ],
  "显示 / 收起侧栏": [
    "Show / collapse the sidebar",
    "サイドバーの表示 / 折りたたみ",
    "顯示 / 收合側欄",
  ],
  "显示 / 收起字幕栏": [
    "Show / hide the subtitle panel",
    "字幕パネルの表示 / 非表示",
    "顯示 / 收合字幕欄",
  ],
  打开设置: ["Open Settings", "設定を開く", "開啟設定"],
  查看快捷键: ["Show shortcuts", "ショートカットを表示", "查看快速鍵"],
} satisfies Texts;
