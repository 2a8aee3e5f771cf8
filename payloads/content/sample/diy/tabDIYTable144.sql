CREATE TABLE tabDIYTable144 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	RepID int NOT NULL,
	FillDate datetime NOT NULL,
	ModifyDate datetime NOT NULL,
	DeptID int NOT NULL,
	OperID int NOT NULL,
	sDesc varchar(100) NULL,
	bIsFinish char(1) NOT NULL,
	bLocked char(1) NOT NULL,
	bCanViewWhenNoFinished char(1) NOT NULL,
	OperID2 int NOT NULL,
	dUpdate2 datetime NULL,
	F891 varchar(30) NULL,
	F892 datetime NULL,
	F893 nvarchar(100) NULL,
	F894 float NULL
)

Create CLUSTERED Index tabDIYTable144_ID on tabDIYTable144(ID)
Create NONCLUSTERED Index I_tabDIYTable144_FVR on tabDIYTable144(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
