CREATE TABLE tabDIYTable127 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F823 varchar(30) NULL,
	F824 nvarchar(100) NULL,
	F825 nvarchar(100) NULL,
	F826 nvarchar(20) NULL,
	F827 float NULL,
	F828 float NULL,
	F829 float NULL
)

Create CLUSTERED Index tabDIYTable127_ID on tabDIYTable127(ID,iOrd)
