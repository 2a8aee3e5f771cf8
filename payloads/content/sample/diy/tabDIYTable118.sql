CREATE TABLE tabDIYTable118 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F787 varchar(30) NULL,
	F788 nvarchar(100) NULL,
	F789 float NULL
)

Create CLUSTERED Index tabDIYTable118_ID on tabDIYTable118(ID,iOrd)
