import type { Texts } from "../tables";

export default {
  "播放（空格）": ["Play (Space)", "再生（スペース）", "播放（空白鍵）"],
  "暂停（空格）": ["Pause (Space)", "一時停止（スペース）", "暫停（空白鍵）"],
  "播放 / 暂停": ["Play / Pause", "再生 / 一時停止", "播放 / 暫停"],
  "后退 {n} 秒（←）": ["Back {n} seconds (←)", "{n} 秒戻る（←）", "倒退 {n} 秒（←）"],
  "前进 {n} 秒（→）": ["Forward {n} seconds (→)", "{n} 秒進む（→）", "快轉 {n} 秒（→）"],
  播放进度: ["Playback position", "再生位置", "播放進度"],
  "播放速度（S）": ["Playback speed (S)", "再生速度（S）", "播放速度（S）"],
  音量: ["Volume", "音量", "音量"],
  "音量 {n}%": ["Volume {n}%", "音量 {n}%", "音量 {n}%"],
  "静音（M）": ["Mute (M)", "ミュート（M）", "靜音（M）"],
  "取消静音（M）": ["Unmute (M)", "ミュート解除（M）", "取消靜音（M）"],
  取消静音: ["Unmute", "ミュート解除", "取消靜音"],
  "音频加载失败，可能是网络问题或地址已失效": [
    "The audio couldn't be loaded. The network may be down or the address out of date",
    "音声を読み込めませんでした。ネットワークの問題か、アドレスが無効になった可能性があります",
    "音訊載入失敗，可能是網路問題或網址已失效",
  ],
  "接着播放：{title}": ["Up next: {title}", "続けて再生：{title}", "接著播放：{title}"],
  "已收藏，在首页「接下来听」里能找到": [
    "Saved. Find it under “Up next” on Home",
    "お気に入りに追加しました。ホームの「次に聴く」にあります",
    "已收藏，在首頁「接下來聽」裡能找到",
  ],
  已取消收藏: ["Removed from favorites", "お気に入りから削除しました", "已取消收藏"],
  "已下载，没有网络也能听": [
    "Downloaded. You can listen offline",
    "ダウンロードしました。オフラインでも聴けます",
    "已下載，沒有網路也能聽",
  ],
  "下载没有完成：{error}": [
    "The download didn't finish: {error}",
    "ダウンロードが完了しませんでした：{error}",
    "下載沒有完成：{error}",
  ],

  // Video
  全屏看视频: ["Watch in full screen", "全画面で見る", "全螢幕看影片"],
  "退出全屏（Esc）": ["Exit full screen (Esc)", "全画面を終了（Esc）", "結束全螢幕（Esc）"],
  退出全屏: ["Exit full screen", "全画面を終了", "結束全螢幕"],
  回到这一集: ["Back to this episode", "このエピソードに戻る", "回到這一集"],
  停止播放并关闭: ["Stop and close", "停止して閉じる", "停止播放並關閉"],
  "在 YouTube 打开": ["Open on YouTube", "YouTube で開く", "在 YouTube 開啟"],
  "无法加载 YouTube 播放器，请检查网络或代理": [
    "The YouTube player couldn't be loaded; check your network or proxy",
    "YouTube プレーヤーを読み込めません。ネットワークやプロキシを確認してください",
    "無法載入 YouTube 播放器，請檢查網路或代理",
  ],
  作者限制了嵌入播放: [
    "The creator has restricted embedded playback",
    "投稿者が埋め込み再生を制限しています",
    "作者限制了嵌入播放",
  ],
  视频不存在或已设为私享: [
    "The video doesn't exist or is private",
    "動画が存在しないか、非公開です",
    "影片不存在或已設為私人",
  ],
  "YouTube 播放器加载失败（错误 {code}）": [
    "The YouTube player failed to load (error {code})",
    "YouTube プレーヤーの読み込みに失敗しました（エラー {code}）",
    "YouTube 播放器載入失敗（錯誤 {code}）",
  ],
  "视频无法播放（错误 {code}）": [
    "The video can't be played (error {code})",
    "動画を再生できません（エラー {code}）",
    "影片無法播放（錯誤 {code}）",
  ],
  "{reason}，正在改用直连播放…": [
    "{reason}. Switching to direct playback…",
    "{reason}。直接再生に切り替えています…",
    "{reason}，正在改用直連播放…",
  ],
  "{reason}，正在获取视频地址…": [
    "{reason}. Getting the video address…",
    "{reason}。動画のアドレスを取得しています…",
    "{reason}，正在取得影片網址…",
  ],
  "首次使用，正在下载 YouTube 播放组件 {pct}%": [
    "First use: downloading the YouTube playback component, {pct}%",
    "初回のみ、YouTube 再生コンポーネントをダウンロードしています {pct}%",
    "首次使用，正在下載 YouTube 播放元件 {pct}%",
  ],
  "视频地址失效，请稍后再试": [
    "The video address has expired. Try again later",
    "動画のアドレスが無効になりました。しばらくしてからお試しください",
    "影片網址失效，請稍後再試",
  ],
  "YouTube 要求验证「不是机器人」才能播放这个视频。": [
    "YouTube wants to confirm you're not a bot before playing this video.",
    "この動画を再生するには、YouTube で「ロボットではない」ことの確認が必要です。",
    "YouTube 要求驗證「不是機器人」才能播放這部影片。",
  ],
  "选一个已经登录 YouTube 的浏览器，Vorlane 借用它的登录再试一次（只在本机读取，不保存）。": [
    "Choose a browser that is signed in to YouTube, and Vorlane will retry with its sign-in (read only on this computer, never stored).",
    "YouTube にログイン済みのブラウザを選ぶと、Vorlane がそのログインで再試行します（このパソコン内で読み取るだけで、保存しません）。",
    "選一個已經登入 YouTube 的瀏覽器，Vorlane 借用它的登入再試一次（只在本機讀取，不儲存）。",
  ],
  借用登录再试: ["Retry with this sign-in", "このログインで再試行", "借用登入再試"],
} satisfies Texts;
