-- Run once as the database superuser (sudo -u postgres psql -f postgresql-setup.sql).
-- The server makes and migrates its tables itself at start.
CREATE ROLE "lesmora-server" LOGIN;
CREATE DATABASE lesmora OWNER "lesmora-server" ENCODING 'UTF8' TEMPLATE template0;
-- With the role named like the system user, peer authentication over the local socket
-- needs no password; a server on another machine gets a password and an entry in
-- pg_hba.conf (hostssl lesmora lesmora-server 10.0.0.0/24 scram-sha-256).
