<!-- FTP client: a small form that opens an ftp:// or sftp:// address in the
     file transfer program of the visitor's computer. Browsers no longer show
     FTP folders themselves; they hand such addresses to the program the
     system has for them (FileZilla, WinSCP, the file manager...).
     To change: the default values of the fields. The password is never put
     in the address: the file transfer program asks for it. -->
<form id="qm-ftp" class="qm-ftp" autocomplete="off">
  <fieldset>
    <legend>Open an FTP site</legend>
    <label>Protocol
      <select id="qm-ftp-protocol"><option value="ftp">ftp</option><option value="sftp">sftp</option></select></label>
    <label>Server <input id="qm-ftp-host" size="24" placeholder="ftp.example.org" required></label>
    <label>Port <input id="qm-ftp-port" size="5" inputmode="numeric" placeholder="21"></label><br>
    <label>User <input id="qm-ftp-user" size="16" placeholder="anonymous"></label>
    <label>Folder <input id="qm-ftp-path" size="24" placeholder="/pub/"></label><br>
    <button type="submit">Connect</button>
    <span id="qm-ftp-result" class="qm-ftp-result" aria-live="polite"></span>
  </fieldset>
</form>
<style>
  .qm-ftp fieldset { display: inline-block; border: 2px solid #800000; border-radius: 8px;
    font: 14px Arial, Helvetica, sans-serif; }
  .qm-ftp legend { color: #800000; font-weight: bold; }
  .qm-ftp label { display: inline-block; margin: 0.3em 0.8em 0.3em 0; }
  .qm-ftp input, .qm-ftp select, .qm-ftp button { font: inherit; }
  .qm-ftp-result { margin-left: 0.8em; }
  .qm-ftp-result.qm-ftp-error { color: #C00000; }
</style>
<script>
(() => {
  const $ = (id) => document.getElementById('qm-ftp-' + id);
  const form = document.getElementById('qm-ftp');
  if (!form) return;

  $('protocol').addEventListener('change', () => {
    $('port').placeholder = $('protocol').value === 'sftp' ? '22' : '21';
  });

  // Returns the address, or throws an Error whose message is shown to the visitor.
  function buildAddress() {
    const protocol = $('protocol').value;
    // Accept a pasted "ftp://host/..." in the server box as well.
    let host = $('host').value.trim().replace(/^s?ftp:\/\//i, '').replace(/\/.*$/, '');
    if (!/^(\[[0-9A-Fa-f:.]+\]|[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?)$/.test(host)) {
      throw new Error('Please type a server name such as ftp.example.org.');
    }
    const portText = $('port').value.trim();
    let port = '';
    if (portText) {
      const n = Number(portText);
      if (!Number.isInteger(n) || n < 1 || n > 65535) throw new Error('The port is a number from 1 to 65535.');
      port = ':' + n;
    }
    const user = $('user').value.trim();
    const path = $('path').value.trim().replace(/^\/*/, '');
    const encodedPath = path.split('/').map(encodeURIComponent).join('/');
    return protocol + '://' + (user ? encodeURIComponent(user) + '@' : '') + host + port + '/' + encodedPath;
  }

  form.addEventListener('submit', (e) => {
    e.preventDefault();
    const result = $('result');
    result.replaceChildren();
    result.classList.remove('qm-ftp-error');
    let address;
    try {
      address = buildAddress();
    } catch (err) {
      result.textContent = err.message;
      result.classList.add('qm-ftp-error');
      return;
    }
    // A link as well, to copy or to try again if nothing opened.
    const link = document.createElement('a');
    link.href = address;
    link.textContent = address;
    result.append('Opening ', link, ' ...');
    window.location.assign(address);
  });
})();
</script>
